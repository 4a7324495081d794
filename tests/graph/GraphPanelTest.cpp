/*
 * Drives a real GraphPanel with 54 months of data, or a single snapshot in one test, and checks
 * its widgets, its state and what it paints. Children are looked up by control name, tabs and
 * selectors are operated with simulated clicks and keys, and the results are read back as
 * geometry, recorded texts, rendered pixels or counted paint events. Tests about repainting must
 * first show the panel and let the pending paints run, then start watching, or the first paints
 * would be counted as well. The other tests work on a panel that is never shown.
 */
#include "panels/graph/GraphCharts.h"
#include "panels/graph/GraphPanel.h"
#include "panels/graph/GraphTabButton.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/ControlName.h"

#include "GraphTestData.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// The region each watched widget was asked to paint, summed over the paint events since Clear().
class PaintWatcher : public QObject {
public:
    // Has to come before Paints() or Painted() for the same widget, as both use at(), which throws
    // for an unknown key. Watching a widget again starts its counts afresh.
    void Watch(QWidget* widget) {
        widget->installEventFilter(this);
        painted_[widget] = QRegion();
        paints_[widget] = 0;
    }
    int Paints(QWidget* widget) const { return paints_.at(widget); }
    QRegion Painted(QWidget* widget) const { return painted_.at(widget); }
    void Clear() {
        // Walking one map is enough to reset both, because Watch() and the filter always write the
        // same key to the two of them.
        for (auto& [widget, region] : painted_) {
            region = QRegion();
            paints_[widget] = 0;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast holds because the filter is installed through Watch() alone, which takes
            // nothing but widgets.
            auto* widget = static_cast<QWidget*>(watched);
            painted_[widget] += static_cast<QPaintEvent*>(event)->region();
            ++paints_[widget];
        }
        // False passes the event on, so a watched widget still paints itself.
        return false;
    }

private:
    std::map<QWidget*, QRegion> painted_;
    std::map<QWidget*, int> paints_;
};

// update() only posts a request, so the events must be run before paints can be counted. Several
// rounds are made because handling one event may post another.
void LetItPaint() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class GraphPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Four and a half years of month-end snapshots and monthly salaries.
        for (int i = 0; i < 54; ++i) {
            // The last round, i = 53, gives 2020 + 4 and month 5 + 1: a snapshot of 4,325,000 on
            // 15 June 2024.
            InsertAssetSorted(pc.store.ledger, Asset(2020 + i / 12, i % 12 + 1, 15, 3000000 + 25000 * i));
            InsertIncomeSorted(pc.store.ledger, Income(2020 + i / 12, i % 12 + 1, 25, 280000));
        }
        panel = std::make_unique<GraphPanel>(pc.context, nullptr);
        // The panel of the default window: 1020 x 680 less the 160-px sidebar.
        panel->resize(860, 680);
        // Qt holds back the resize event of a hidden widget until it is shown, so the children are
        // placed by an explicit call here.
        panel->LayoutChildren();
    }

    // The ids of the four tabs' controls run on from a base id in tab order, so the tab index is
    // simply added.
    GraphTabButton* Tab(int tab) { return Find<GraphTabButton>(IdGraphTabButton0 + tab); }
    QComboBox* Combo(int tab) { return Find<QComboBox>(IdGraphPeriodCombo0 + tab); }
    QWidget* Chart(int tab) { return Find<QWidget>(IdGraphChart0 + tab); }
    // Uses EXPECT because ASSERT needs a function returning void. A missing child is recorded as a
    // failure and null is returned to the caller.
    template <typename T> T* Find(int id) {
        T* child = panel->findChild<T*>(ControlName(id));
        EXPECT_NE(child, nullptr) << id;
        return child;
    }

    std::vector<bool> VisibleCombos() {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i) {
            // isVisibleTo() tells whether the child would show if the panel did, so this also
            // works in tests that never show the panel; isVisible() would be false there.
            shown.push_back(Combo(i)->isVisibleTo(panel.get()));
        }
        return shown;
    }
    std::vector<bool> VisibleCharts() {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i) {
            shown.push_back(Chart(i)->isVisibleTo(panel.get()));
        }
        return shown;
    }
    std::vector<QString> ComboTexts() {
        std::vector<QString> texts;
        for (int i = 0; i < 4; ++i) {
            texts.push_back(Combo(i)->currentText());
        }
        return texts;
    }
    // The month labels the chart of a tab paints: one per slot up to 36 months. Labels that touch
    // are recorded as one text, so the months are counted by their 月.
    int MonthLabels(int tab) {
        int count = 0;
        for (const RecordedText& t : RecordTexts(*Chart(tab))) {
            count += static_cast<int>(t.text.count(u'月'));
        }
        return count;
    }
    void ClickTab(int tab) { QTest::mouseClick(Tab(tab), Qt::LeftButton); }

    // Declared before the panel, and so destroyed after it, because the panel is built on this
    // context.
    PanelContext pc;
    std::unique_ptr<GraphPanel> panel;
};

TEST_F(GraphPanelTest, StartsOnTheAssetTrendWithOneYearEverywhere) {
    EXPECT_EQ(panel->objectName(), u"GraphPanel"_s);
    EXPECT_EQ(panel->CurrentTab(), GraphTab::AssetTrend);
    const QString captions[] = {u"資産推移"_s, u"月別増減"_s, u"収入推移"_s, u"支出推移（概算）"_s};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Tab(i)->text(), captions[i]);
        // QRect takes a width and a height, unlike the four edges of the layout's Rect: tab 1 is
        // at 144 with a width of 120, thus 144-264.
        EXPECT_EQ(Tab(i)->geometry(), QRect(24 + 120 * i, 54, 120, 28));
        EXPECT_TRUE(Tab(i)->isVisibleTo(panel.get()));
        EXPECT_EQ(Tab(i)->IsActive(), i == 0);

        QComboBox* combo = Combo(i);
        EXPECT_FALSE(combo->isEditable());
        ASSERT_EQ(combo->count(), 5);
        const QString periods[] = {u"6ヶ月"_s, u"1年"_s, u"2年"_s, u"3年"_s, u"全期間"_s};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(combo->itemText(k), periods[k]);
        }
        EXPECT_EQ(combo->currentText(), u"1年"_s);
        // The selector takes its position and width from the layout but its height from its own
        // size hint, not the 24 px between 90 and 114.
        EXPECT_EQ(combo->geometry(), QRect(24, 90, 120, combo->sizeHint().height()));

        EXPECT_EQ(Chart(i)->geometry(), QRect(40, 138, 780, 220));
    }
    EXPECT_NE(qobject_cast<GChartLine*>(Chart(0)), nullptr);
    const BarKind kinds[] = {BarKind::Change, BarKind::Income, BarKind::Spending};
    for (int i = 1; i < 4; ++i) {
        auto* bar = qobject_cast<GChartBar*>(Chart(i));
        ASSERT_NE(bar, nullptr);
        // Chart 0 is the line chart, so the bar kinds are shifted by one: chart 1 is compared with
        // kinds[0].
        EXPECT_EQ(bar->Kind(), kinds[i - 1]);
    }
    // The four selectors share one place, as do the four charts, so exactly one of each may be
    // visible.
    EXPECT_EQ(VisibleCombos(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(VisibleCharts(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(GraphPanelTest, EachTabKeepsItsOwnPeriod) {
    using enum GraphPeriod;
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));

    ClickTab(2);
    EXPECT_EQ(panel->CurrentTab(), GraphTab::IncomeTrend);
    EXPECT_EQ(VisibleCombos(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(VisibleCharts(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(MonthLabels(2), 12);
    // "1年" to "3年" with the keyboard, as a user would.
    Combo(2)->setFocus();
    // The selector starts at index 1, "1年"; two steps down lead to index 3, "3年".
    QTest::keyClick(Combo(2), Qt::Key_Down);
    QTest::keyClick(Combo(2), Qt::Key_Down);
    EXPECT_EQ(ComboTexts(), (std::vector<QString>{u"1年"_s, u"1年"_s, u"3年"_s, u"1年"_s}));
    EXPECT_EQ(panel->State().graphPeriods, (std::array{OneYear, OneYear, ThreeYears, OneYear}));
    EXPECT_EQ(MonthLabels(2), 36);

    ClickTab(1);
    EXPECT_EQ(VisibleCombos(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Combo(1)->currentText(), u"1年"_s);
    // Still 12 labels: the three years chosen on the income tab must not reach this chart.
    EXPECT_EQ(MonthLabels(1), 12);

    ClickTab(2);
    EXPECT_EQ(Combo(2)->currentText(), u"3年"_s);
    EXPECT_EQ(MonthLabels(2), 36);
    // Choosing on the mouse: the whole history of 54 months has no month labels.
    Combo(2)->setCurrentIndex(4);
    // setCurrentIndex() emits currentIndexChanged but not activated, so this holds only while the
    // panel follows the former.
    EXPECT_EQ(panel->State().graphPeriods, (std::array{OneYear, OneYear, All, OneYear}));
    EXPECT_EQ(MonthLabels(2), 0);
    EXPECT_EQ(ComboTexts(), (std::vector<QString>{u"1年"_s, u"1年"_s, u"全期間"_s, u"1年"_s}));
}

TEST_F(GraphPanelTest, ATabClickRepaintsThePanelAndAPeriodOnlyItsChart) {
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    LetItPaint();
    PaintWatcher watcher;
    watcher.Watch(panel.get());
    for (int i = 0; i < 4; ++i) {
        watcher.Watch(Tab(i));
        watcher.Watch(Chart(i));
    }
    const QRect legend(40, 364, 780, 20);

    ClickTab(1);
    LetItPaint();
    EXPECT_TRUE(watcher.Painted(panel.get()).contains(legend));
    EXPECT_GT(watcher.Paints(Chart(1)), 0);
    // The click hides chart 0, and Qt sends no paint events to a hidden widget.
    EXPECT_EQ(watcher.Paints(Chart(0)), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(watcher.Paints(Tab(i)), 0) << i;
    }
    EXPECT_TRUE(Tab(1)->IsActive());
    EXPECT_FALSE(Tab(0)->IsActive());

    // Drops the paints caused by the tab click, so that what follows counts the period change
    // alone.
    watcher.Clear();
    Combo(1)->setFocus();
    QTest::keyClick(Combo(1), Qt::Key_Up);
    LetItPaint();
    EXPECT_EQ(panel->State().graphPeriods[1], GraphPeriod::SixMonths);
    EXPECT_GT(watcher.Paints(Chart(1)), 0);
    // The tab buttons are expected to repaint on a period change too, although neither their
    // captions nor the active tab change.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(watcher.Paints(Tab(i)), 0) << i;
    }
    // The selector repaints itself over the panel; the legend and the card are not repainted.
    EXPECT_FALSE(watcher.Painted(panel.get()).intersects(legend));
    EXPECT_EQ(watcher.Paints(Chart(0)), 0);
}

TEST_F(GraphPanelTest, RefreshRepaintsEveryChartShownOrNot) {
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    LetItPaint();
    PaintWatcher watcher;
    watcher.Watch(panel.get());
    watcher.Watch(Chart(0));

    // A snapshot far above the rest: the line chart's top label follows it.
    InsertAssetSorted(pc.store.ledger, Asset(2024, 6, 20, 900000000));
    InsertIncomeSorted(pc.store.ledger, Income(2024, 7, 1, 5000000));
    panel->RefreshGraphPanel();
    LetItPaint();
    EXPECT_GT(watcher.Paints(Chart(0)), 0);
    EXPECT_GT(watcher.Paints(panel.get()), 0);
    EXPECT_FALSE(FindTexts(RecordTexts(*Chart(0)), u"10億"_s).isEmpty());

    // The hidden income chart shows July's 500万 (its axis now reaches 600万) once its tab is shown.
    watcher.Watch(Chart(2));
    // The chart was hidden during the refresh, so its first counted paint comes from being shown
    // here. It must then read the ledger as it is now, not as it was when the chart was built.
    ClickTab(2);
    LetItPaint();
    EXPECT_GT(watcher.Paints(Chart(2)), 0);
    EXPECT_FALSE(FindTexts(RecordTexts(*Chart(2)), u"600万"_s).isEmpty());
}

TEST(GraphPanelRefresh, RepaintsOnlyOnceTheMainWindowConnectsIt) {
    PanelContext pc;
    InsertAssetSorted(pc.store.ledger, Asset(2024, 3, 15, 5000000));
    GraphPanel panel(pc.context, nullptr);
    panel.resize(860, 680);
    panel.LayoutChildren();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Lets the paints caused by show() finish before the watching starts; otherwise the zero
    // counts below could not hold.
    LetItPaint();
    QWidget* chart = panel.findChild<QWidget*>(ControlName(ControlIdOf(IdGraphChart0, GraphTab::AssetTrend)));
    ASSERT_NE(chart, nullptr);
    PaintWatcher watcher;
    watcher.Watch(&panel);
    watcher.Watch(chart);

    // Start-up may change the data before the panels are connected: the call reaches nothing.
    pc.context.refreshers.RefreshGraphPanel();
    LetItPaint();
    EXPECT_EQ(watcher.Paints(chart), 0);
    EXPECT_EQ(watcher.Paints(&panel), 0);

    // The panel is captured by reference, so the callback must not be called once the panel is
    // gone. From here on the same call that did nothing above reaches the panel.
    pc.context.refreshers.graphPanel = [&panel] { panel.RefreshGraphPanel(); };
    pc.context.refreshers.RefreshGraphPanel();
    LetItPaint();
    EXPECT_GT(watcher.Paints(chart), 0);
    EXPECT_GT(watcher.Paints(&panel), 0);
}

class GraphPanelPaintTest : public GraphPanelTest {
protected:
    QList<RecordedText> Texts() { return RecordTexts(*panel); }
    QImage Image() { return RenderWidget(*panel); }
};

TEST_F(GraphPanelPaintTest, HeaderTabsRuleAndCard) {
    const QList<RecordedText> texts = Texts();
    const QList<RecordedText> header = FindTexts(texts, u"グラフ表示"_s);
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header[0].topLeft.x(), 24);
    EXPECT_EQ(header[0].color, QColor(51, 51, 51));

    const QList<RecordedText> active = FindTexts(texts, u"資産推移"_s);
    ASSERT_EQ(active.size(), 1);
    EXPECT_EQ(active[0].color, QColor(51, 51, 51));
    EXPECT_TRUE(active[0].font.bold());
    EXPECT_EQ(active[0].font.pixelSize(), 14);
    const QList<RecordedText> inactive = FindTexts(texts, u"支出推移（概算）"_s);
    ASSERT_EQ(inactive.size(), 1);
    EXPECT_EQ(inactive[0].color, QColor(136, 136, 136));
    EXPECT_FALSE(inactive[0].font.bold());
    // Centred in the button with its bottom raised by 2 px.
    EXPECT_NEAR(inactive[0].Bounds().center().x(), 444, 1);
    // The button spans rows 54-82; without its lowest 2 px the middle is (54 + 80) / 2 = 67.
    EXPECT_NEAR(inactive[0].Bounds().center().y(), 67, 1);

    const QImage image = Image();
    // The rule fills rows 80 and 81 right of the buttons (the year tab's ends at 624); the active
    // tab's underline the same rows.
    EXPECT_EQ(PixelAt(image, 700, 79), QColor(244, 244, 244));
    EXPECT_EQ(PixelAt(image, 700, 80), QColor(204, 204, 204));
    EXPECT_EQ(PixelAt(image, 835, 81), QColor(204, 204, 204));
    EXPECT_EQ(PixelAt(image, 836, 81), QColor(244, 244, 244));
    EXPECT_EQ(PixelAt(image, 700, 82), QColor(244, 244, 244));
    EXPECT_EQ(PixelAt(image, 24, 80), QColor(51, 51, 51));
    EXPECT_EQ(PixelAt(image, 143, 81), QColor(51, 51, 51));
    EXPECT_EQ(PixelAt(image, 143, 79), QColor(244, 244, 244));
    // The inactive buttons cover the rule with the panel's background, so beside the active tab's
    // underline no grey line shows up to the end of the buttons.
    EXPECT_EQ(PixelAt(image, 144, 80), QColor(244, 244, 244));
    EXPECT_EQ(PixelAt(image, 503, 81), QColor(244, 244, 244));
    // The white card around the chart and the legend, with its grey border.
    EXPECT_EQ(PixelAt(image, 24, 300), QColor(204, 204, 204));
    EXPECT_EQ(PixelAt(image, 30, 300), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 500, 392), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 500, 420), QColor(244, 244, 244));
}

struct LegendTextCase {
    GraphTab tab;
    std::vector<std::pair<QString, int>> texts; // each text and its left edge, in painting order
};

void PrintTo(const LegendTextCase& c, std::ostream* os) {
    *os << "tab " << TabIndex(c.tab);
}

// Uses WithParamInterface because GraphPanelTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time and make it ambiguous.
class GraphLegendPaintTest : public GraphPanelTest, public ::testing::WithParamInterface<LegendTextCase> {};

TEST_P(GraphLegendPaintTest, SwatchesLabelsAndNote) {
    const LegendTextCase& c = GetParam();
    panel->SelectTab(c.tab);
    QList<RecordedText> legend;
    for (const RecordedText& t : RecordTexts(*panel)) {
        // Picks the legend out of all the panel's texts by position. The chart ends at 358, 6 px
        // above this strip, so its date labels don't get in.
        if (t.Bounds().intersects(QRect(40, 364, 780, 20))) {
            legend.append(t);
        }
    }
    ASSERT_EQ(legend.size(), static_cast<qsizetype>(c.texts.size()));
    for (size_t i = 0; i < c.texts.size(); ++i) {
        const RecordedText& t = legend[static_cast<qsizetype>(i)];
        EXPECT_EQ(t.text, c.texts[i].first);
        EXPECT_EQ(t.topLeft.x(), c.texts[i].second) << t.text.toStdString();
        EXPECT_EQ(t.color, QColor(136, 136, 136));
        EXPECT_EQ(t.font.pixelSize(), 12);
        EXPECT_NEAR(t.Bounds().center().y(), 374, 1);
    }
}

// The left edges are those of the label and note rectangles in GraphLayoutTest.cpp: 40 + 10 + 3 =
// 53 for a first label, 97 + 13 = 110 for a second. The asset tab has no swatch, so its text
// starts at 40.
INSTANTIATE_TEST_SUITE_P(
    Tabs, GraphLegendPaintTest,
    ::testing::Values(
        LegendTextCase{GraphTab::AssetTrend, {{u"● 実際の入力点　― 補間線　│ 月境界"_s, 40}}},
        LegendTextCase{GraphTab::MonthlyChange,
                       {{u"増加"_s, 53},
                        {u"減少"_s, 110},
                        {u"※ 月初→月末の補間値ベース。最新月は最終資産入力日まで。"_s, 154}}},
        LegendTextCase{GraphTab::IncomeTrend, {{u"収入合計"_s, 53}, {u"※ 収入入力画面のデータを月単位で集計"_s, 125}}},
        LegendTextCase{
            GraphTab::SpendingTrend, {{u"支出（概算）"_s, 53}, {u"※ 収入合計−資産増減額で自動算出。実額とは誤差あり"_s, 147}}}),
    [](const ::testing::TestParamInfo<LegendTextCase>& info) {
        return "tab" + std::to_string(TabIndex(info.param.tab));
    });

TEST_F(GraphPanelPaintTest, LegendSwatchesOfTheChangeTab) {
    panel->SelectTab(GraphTab::MonthlyChange);
    const QImage image = Image();
    // 10 x 10 squares from (40, 369) and (97, 369), without outline.
    EXPECT_EQ(PixelAt(image, 40, 369), QColor(106, 170, 106));
    // The far corner, 40 + 9 and 369 + 9, still has the fill colour, which an outline would have
    // replaced. One pixel further, at 50 or 379, the white card must show again.
    EXPECT_EQ(PixelAt(image, 49, 378), QColor(106, 170, 106));
    EXPECT_EQ(PixelAt(image, 50, 374), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 45, 379), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 97, 369), QColor(192, 96, 96));
    EXPECT_EQ(PixelAt(image, 106, 378), QColor(192, 96, 96));
    EXPECT_EQ(PixelAt(image, 107, 378), QColor(255, 255, 255));
}

} // namespace

} // namespace kinvarlet
