// Tooltips as the pointer rests: one help event per kind of tooltip, on the real window.
#include "app/MainWindow.h"
#include "panels/assets/AssetPanel.h"
#include "panels/dashboard/DashboardLayout.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/dashboard/MiniChart.h"
#include "panels/dashboard/SummaryCardWidget.h"
#include "panels/graph/BarChartGeometry.h"
#include "panels/graph/GraphCharts.h"
#include "panels/graph/GraphPanel.h"
#include "panels/graph/LineChartGeometry.h"
#include "panels/incomes/IncomePanel.h"
#include "store/DataStore.h"
#include "support/TestApp.h"
#include "ui/ControlName.h"
#include "ui/Theme.h"

#include <QAbstractItemModel>
#include <QHelpEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// The figures the tests expect come from the ledger TestApp starts with. GoogleTest builds a new
// fixture object for each test, so a memo or breakdown that one test writes into the ledger does
// not reach the next.
class ToolTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.Window().show();
        // The points to hover over are worked out from real widget sizes, so the window has to be
        // on screen first. A failed ASSERT in SetUp also keeps the test body from running on a
        // half-started program.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.Window()));
    }
    // Qt keeps one tooltip for the whole application, so a tip left open here could still be
    // showing when the next test asks.
    void TearDown() override { QToolTip::hideText(); }

    // The tooltip shown after the pointer rests at pos of widget; empty when none is.
    QString HelpAt(QWidget* widget, QPoint pos) {
        QToolTip::hideText(); // fades out: wait until it is gone
        // An EXPECT rather than an ASSERT, because a fatal assertion cannot be used in a function
        // that returns a value. If the old tip outlives the 2000 ms, the test is marked as failed
        // here and not only by a puzzling text later.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        // The help event carries the same spot twice, in the widget's own coordinates and on the
        // screen, and mapToGlobal keeps the two in step.
        QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
        // sendEvent delivers the event before it returns and without the usual hover delay, so the
        // next line can read the result at once.
        QCoreApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // A monthly chart shown at its tab over the year, with the geometry it paints.
    struct BarChartShown {
        // The window's widget tree holds the chart, so this pointer is good only while the app
        // runs.
        GChartBar* chart;
        QRect client;
        std::vector<BarEntry> entries;
        // Coordinates in here count from the top left of the client rectangle, which is why
        // callers add client.topLeft() before they hover.
        BarChartGeometry g;
    };
    // Repeats the chart's own calculation to learn where its bars are. The panel and tab are
    // chosen first, and only then is the client rectangle read, so that the size is that of the
    // chart as shown.
    BarChartShown ShowBarChart(GraphTab tab) {
        app.Window().ShowPanel(PanelGraphs);
        app.Window().Graphs()->SelectTab(tab);
        auto* chart = app.Window().findChild<GChartBar*>(ControlName(ControlIdOf(IdGraphChart0, tab)));
        const QRect client = chart->ClientRect();
        // The period is fixed here instead of being read from the chart. The points match the
        // painted bars only while the chart shows one year, since another period would give other
        // entries and other centres.
        std::vector<BarEntry> entries = BuildBarSeries(app.Store().ledger, chart->Kind(), GraphPeriod::OneYear);
        BarChartGeometry g = ComputeBarChart(entries, chart->Kind(), client.width(), client.height());
        return {chart, client, std::move(entries), std::move(g)};
    }

    TestApp app;
};

TEST_F(ToolTipTest, BarTellsItsMonthAndValue) {
    const auto [chart, client, entries, g] = ShowBarChart(GraphTab::IncomeTrend);
    // Guards the index 6 used below. Index 6 is April 2026 and index 5 is March, so counting back
    // by months puts index 0 at October 2025, the month of the oldest snapshot, 2025/10/02.
    ASSERT_EQ(entries.size(), 7u);
    // Anywhere in April's slot, over the bar or above it.
    const QPoint april = client.topLeft() + QPoint(g.centres[6], g.plotTop + 5);
    EXPECT_EQ(HelpAt(chart, april), u"2026年4月の収入: ￥320,000"_s);
    // Left of the plot there is no month.
    EXPECT_EQ(HelpAt(chart, client.topLeft() + QPoint(10, g.plotTop + 5)), QString());
}

TEST_F(ToolTipTest, EstimatedBarExplainsItsEstimate) {
    const auto [chart, client, entries, g] = ShowBarChart(GraphTab::SpendingTrend);
    // March 2026: between the snapshots of 02/15 and 04/03.
    const QString tip = HelpAt(chart, client.topLeft() + QPoint(g.centres[5], g.zeroY));
    const QStringList lines = tip.split(u'\n');
    ASSERT_EQ(lines.size(), 4) << tip.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"2026年3月の支出（概算）: "_s)) << tip.toStdString();
    // Spending is income less the rise in assets, or plus their fall. Both wordings pass, so the
    // test does not depend on which way the estimated totals moved during March.
    EXPECT_TRUE(lines[1].startsWith(u"収入 ￥250,000 − 資産の増加 ￥"_s) ||
                lines[1].startsWith(u"収入 ￥250,000 ＋ 資産の減少 ￥"_s))
        << tip.toStdString();
    EXPECT_TRUE(lines[2].startsWith(u"3/1 の総資産 ￥"_s)) << tip.toStdString();
    // The days count to the nearer of the two snapshots. From 02/15 to 3/1 is 14 days, as February
    // 2026 has 28, while 04/03 is 33 days off.
    EXPECT_TRUE(lines[2].endsWith(u"（前後の入力から推定: 2026/02/15 と 2026/04/03、最も近い入力まで 14日）"_s))
        << tip.toStdString();
    // The month's end is taken as 4/1, which is 2 days before 04/03 and 45 after 02/15.
    EXPECT_TRUE(lines[3].endsWith(u"（前後の入力から推定: 2026/02/15 と 2026/04/03、最も近い入力まで 2日）"_s))
        << tip.toStdString();
}

TEST_F(ToolTipTest, AssetPointsTellDateAndTotal) {
    app.Window().ShowPanel(PanelGraphs);
    auto* line = app.Window().findChild<GChartLine*>(ControlName(ControlIdOf(IdGraphChart0, GraphTab::AssetTrend)));
    const QRect client = line->ClientRect();
    const LineChartGeometry g =
        ComputeLineChart(app.Store().ledger.AssetList, GraphPeriod::OneYear, client.width(), client.height());
    // The points run from oldest to newest, the reverse of AssetList: front() is 2025/10/02 and
    // back() is 2026/04/03.
    ASSERT_EQ(g.points.size(), 4u);
    // The pointer need not hit the point exactly. An offset of 3 across and 2 up still finds it,
    // while 20 down, tried below, finds nothing.
    EXPECT_EQ(HelpAt(line, client.topLeft() + g.points.back() + QPoint(3, -2)), u"2026/04/03 ￥3,250,000"_s);
    EXPECT_EQ(HelpAt(line, client.topLeft() + g.points.front()), u"2025/10/02 ￥3,080,000"_s);
    EXPECT_EQ(HelpAt(line, client.topLeft() + g.points.back() + QPoint(0, 20)), QString());

    app.Window().ShowPanel(PanelDashboard);
    auto* mini = app.Window().findChild<MiniChart*>(ControlName(IdMiniChart));
    const MiniChartGeometry m = mini->CurrentGeometry();
    ASSERT_EQ(m.marks.size(), 4u);
    // The marks count from the contents rectangle of the widget, not from its corner. Index 1 is
    // the second oldest snapshot.
    const QPoint second = mini->contentsRect().topLeft() + QPoint(m.marks[1].x, m.marks[1].y);
    EXPECT_EQ(HelpAt(mini, second), u"2026/01/10 ￥3,200,000"_s);
}

// The dashboard, where the estimate is first seen, explains it: each spending tile gives the
// month's explanation, the 前回比 card the two snapshots it compares.
TEST_F(ToolTipTest, SpendingTilesAndTheChangeCardExplainTheirFigures) {
    app.Window().ShowPanel(PanelDashboard);
    DashboardPanel* dashboard = app.Window().Dashboard();
    // The tiles are areas painted on the panel and not widgets, so their places are recomputed
    // from the panel's current size and the help event goes to the panel itself.
    const DashboardLayout layout = LayoutDashboard(dashboard->width(), dashboard->height());
    for (const Rect& tile : layout.tiles) {
        const QString tip = HelpAt(dashboard, ToQRect(tile).center());
        const QStringList lines = tip.split(u'\n');
        // One line more than March has in the chart, because April is only counted up to the
        // newest snapshot and the tip says so.
        ASSERT_EQ(lines.size(), 5) << tip.toStdString();
        // Nothing came in by 04/03, the newest snapshot, so the rise is the whole (negative) figure.
        EXPECT_TRUE(lines[0].startsWith(u"2026年4月の支出（概算）: −￥"_s)) << tip.toStdString();
        // The income chart gives April ￥320,000, yet this sum has ￥0, since the tile leaves out
        // income dated after 04/03.
        EXPECT_TRUE(lines[1].startsWith(u"収入 ￥0 − 資産の増加 ￥"_s)) << tip.toStdString();
        EXPECT_EQ(lines[2], u"2026/04/03（最新の入力）までの集計"_s);
        EXPECT_TRUE(lines[3].startsWith(u"4/1 の総資産 ￥"_s)) << tip.toStdString();
        EXPECT_TRUE(lines[3].endsWith(u"（前後の入力から推定: 2026/02/15 と 2026/04/03、最も近い入力まで 2日）"_s))
            << tip.toStdString();
        // The end date is itself a snapshot, so its total is quoted as entered and not estimated.
        EXPECT_EQ(lines[4], u"4/3 の総資産 ￥3,250,000（2026/04/03 の入力そのもの）"_s);
    }
    EXPECT_EQ(HelpAt(dashboard, ToQRect(layout.header).center()), QString()) << "only the tiles";

    // The second summary card is a widget of its own, so it gets the event directly. Its two
    // totals differ by 3,250,000 − 3,165,000 = ￥85,000.
    QWidget* change = dashboard->findChild<QWidget*>(ControlName(IdSummaryCard0 + 1));
    EXPECT_EQ(HelpAt(change, change->rect().center()),
              u"2026/02/15（前回）から 2026/04/03（最新）への増減\n最新 2026/04/03: ￥3,250,000\n前回 2026/02/15: ￥3,165,000"_s);
}

TEST_F(ToolTipTest, MemoCellsShowTheWholeMemo) {
    struct ListCase {
        QWidget* panel;
        int id;
        int row; // of the 2026/02/15 snapshot's "給料日"
    };
    // Index 1 is the 2026/02/15 snapshot, which is row 1 in both lists. The new memo holds both
    // things that could go wrong in a Qt tooltip: tags, which would be taken as rich text, and a
    // line break, which HTML would fold into a space.
    app.Store().ledger.AssetList[1].memo.Assign(u"給料日、<b>ボーナス</b>込み\n二行目");
    for (const ListCase c : {ListCase{app.Window().Dashboard(), IdRecentList, 1},
                             ListCase{app.Window().Panel(PanelAssetInput), IdAssetHistory, 1}}) {
        // The model is asked directly for the tooltip role, so neither panel has to be on screen
        // and no pointer position is needed.
        const QAbstractItemModel* model = c.panel->findChild<QTableView*>(ControlName(c.id))->model();
        // Markup in a memo shows as typed, and the line break stays.
        EXPECT_EQ(model->data(model->index(c.row, 3), Qt::ToolTipRole).toString(),
                  u"<p style=\"white-space:pre-wrap\">給料日、&lt;b&gt;ボーナス&lt;/b&gt;込み\n二行目</p>"_s);
        EXPECT_FALSE(model->data(model->index(0, 3), Qt::ToolTipRole).isValid()) << "an empty memo has none";
        EXPECT_FALSE(model->data(model->index(c.row, 0), Qt::ToolTipRole).isValid()) << "only the memo";
    }
    // An ordinary memo is its own tooltip.
    const QAbstractItemModel* incomes =
        app.Window().Panel(PanelIncomeInput)->findChild<QTableView*>(ControlName(IdIncomeHistory))->model();
    EXPECT_EQ(incomes->data(incomes->index(1, 3), Qt::ToolTipRole).toString(), u"業務委託"_s);
}

// A snapshot's breakdown shows wherever its total does, as the tooltip and as the description a
// screen reader reads; the lists keep their columns.
TEST_F(ToolTipTest, BreakdownShowsWhereverItsTotalDoes) {
    std::vector<AssetRecord>& assets = app.Store().ledger.AssetList;
    // The parts add up to the snapshot's total: 1,250,000 + 2,050,000 − 50,000 = 3,250,000. The
    // negative one shows how a debt reads.
    assets[0].breakdown = {{u"普通預金", 1250000}, {u"証券口座", 2050000}, {u"カード", -50000}};
    // Index 2 is the 2026/01/10 snapshot. Index 1 stays without a breakdown and serves as the
    // counter-example below.
    assets[2].breakdown = {{u"<b>現金</b>", 3200000}};
    // The ledger was changed behind the views' backs, so they are told before being asked.
    app.Context().refreshers.RefreshAll();
    const QString newest = u"普通預金　￥1,250,000\n証券口座　￥2,050,000\nカード　￥-50,000\n合計　￥3,250,000"_s;

    const QAbstractItemModel* history =
        app.Window().Panel(PanelAssetInput)->findChild<QTableView*>(ControlName(IdAssetHistory))->model();
    EXPECT_EQ(history->columnCount(), 6);
    EXPECT_EQ(history->data(history->index(0, 1), Qt::ToolTipRole).toString(), newest);
    EXPECT_EQ(history->data(history->index(0, 1), Qt::AccessibleDescriptionRole).toString(), newest);
    EXPECT_EQ(history->data(history->index(2, 1), Qt::ToolTipRole).toString(),
              u"<p style=\"white-space:pre-wrap\">&lt;b&gt;現金&lt;/b&gt;　￥3,200,000\n合計　￥3,200,000</p>"_s)
        << "an account name is shown as typed";
    // The tooltip needs its markup escaped, but a description is plain text, so here the name
    // comes through untouched.
    EXPECT_EQ(history->data(history->index(2, 1), Qt::AccessibleDescriptionRole).toString(),
              u"<b>現金</b>　￥3,200,000\n合計　￥3,200,000"_s);
    EXPECT_FALSE(history->data(history->index(1, 1), Qt::ToolTipRole).isValid()) << "no breakdown, no tooltip";
    EXPECT_FALSE(history->data(history->index(0, 2), Qt::ToolTipRole).isValid()) << "only the total";

    app.Window().ShowPanel(PanelGraphs);
    auto* line = app.Window().findChild<GChartLine*>(ControlName(ControlIdOf(IdGraphChart0, GraphTab::AssetTrend)));
    const QRect client = line->ClientRect();
    const LineChartGeometry g = ComputeLineChart(assets, GraphPeriod::OneYear, client.width(), client.height());
    ASSERT_EQ(g.points.size(), 4u);
    EXPECT_EQ(HelpAt(line, client.topLeft() + g.points.back()), u"2026/04/03 ￥3,250,000\n"_s + newest);
    // Item 3 is the last of the four points and so the newest snapshot, which is index 0 in the
    // ledger.
    EXPECT_EQ(line->AccessibleItemText(3), u"2026/04/03 ￥3,250,000\n"_s + newest);
    // Point 2 is the 2026/02/15 snapshot, so its tip is the single line of date and total.
    EXPECT_EQ(HelpAt(line, client.topLeft() + g.points[2]), u"2026/02/15 ￥3,165,000"_s);

    app.Window().ShowPanel(PanelDashboard);
    auto* mini = app.Window().findChild<MiniChart*>(ControlName(IdMiniChart));
    const MiniChartGeometry m = mini->CurrentGeometry();
    ASSERT_EQ(m.marks.size(), 4u);
    const QPoint last = mini->contentsRect().topLeft() + QPoint(m.marks[3].x, m.marks[3].y);
    EXPECT_EQ(HelpAt(mini, last), u"2026/04/03 ￥3,250,000\n"_s + newest);

    auto* total = app.Window().Dashboard()->findChild<SummaryCardWidget*>(ControlName(IdSummaryCard0));
    EXPECT_EQ(HelpAt(total, total->rect().center()), newest);
    // The tooltip gives the breakdown alone, because the card already paints the total and date. A
    // screen reader gets the painted text first and the breakdown after it.
    EXPECT_EQ(total->AccessibleSummaryText(), u"￥3,250,000、最終入力：2026/04/03\n"_s + newest);

    // Without a breakdown the card says only what it paints.
    assets[0].breakdown.clear();
    // Without this refresh the card might still hold the earlier breakdown. The same widget is
    // asked again afterwards.
    app.Context().refreshers.RefreshAll();
    EXPECT_EQ(HelpAt(total, total->rect().center()), QString());
    EXPECT_EQ(total->AccessibleSummaryText(), u"￥3,250,000、最終入力：2026/04/03"_s);
}

} // namespace

} // namespace kinvarlet
