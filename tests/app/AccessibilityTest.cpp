// What a screen reader learns of the window through Qt's accessibility interfaces (which AT-SPI
// reads): a Japanese name for every control, the sidebar as a list, a summary of each card and
// chart.
#include "app/MainWindow.h"
#include "app/Sidebar.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/graph/GraphPanel.h"
#include "panels/graph/GraphCharts.h"
#include "panels/settings/SettingsPanel.h"
#include "support/TestApp.h"
#include "ui/ControlName.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        // Every panel made, as after a visit to each (the window makes them when first shown).
        for (int i = 0; i < PanelCount; ++i) {
            ASSERT_NE(app.Window().Panel(i), nullptr);
        }
    }

    QAccessibleInterface* Of(const QString& objectName) {
        QWidget* widget = app.Window().findChild<QWidget*>(objectName);
        EXPECT_NE(widget, nullptr) << objectName.toStdString();
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    QString Name(const QString& objectName) {
        QAccessibleInterface* a = Of(objectName);
        return a ? a->text(QAccessible::Name) : QString();
    }
    QString Description(const QString& objectName) {
        QAccessibleInterface* a = Of(objectName);
        return a ? a->text(QAccessible::Description) : QString();
    }

    TestApp app;
};

struct NameCase {
    int id;
    const char16_t* name;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << ControlName(c.id).toStdString();
}

class ControlNameTest : public AccessibilityTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ControlNameTest, HasItsJapaneseName) {
    // Combo boxes included: they are named by their label, not by their current entry.
    EXPECT_EQ(Name(ControlName(GetParam().id)), QString::fromUtf16(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    EveryControl, ControlNameTest,
    ::testing::Values(
        // the dashboard
        NameCase{1013, u"資産推移（直近1年）"}, NameCase{1014, u"直近の入力履歴"},
        // asset entry: the painted labels name their fields
        NameCase{1020, u"入力日"}, NameCase{1021, u"総資産"}, NameCase{1022, u"メモ"},
        NameCase{1023, u"登録する"}, NameCase{1024, u"入力履歴"}, NameCase{1025, u"CSV エクスポート"},
        NameCase{1026, u"キャンセル"},
        // income entry
        NameCase{1070, u"入力日"}, NameCase{1071, u"金額"}, NameCase{1072, u"区分"}, NameCase{1073, u"メモ"},
        NameCase{1074, u"登録する"}, NameCase{1075, u"キャンセル"}, NameCase{1076, u"入力履歴"},
        // the graphs: tabs, period boxes, charts
        NameCase{1080, u"資産推移"}, NameCase{1083, u"支出推移（概算）"}, NameCase{1084, u"期間"},
        NameCase{1087, u"期間"}, NameCase{1088, u"資産推移"}, NameCase{1089, u"月別増減"},
        NameCase{1090, u"収入推移"}, NameCase{1091, u"支出推移（概算）"},
        // settings
        NameCase{1061, u"変更"}, NameCase{1062, u"今すぐバックアップ"}, NameCase{1063, u"データをリセット"},
        NameCase{1064, u"復元"}));

// A combo box is named by its label and tells its entry as its value; the period boxes are
// described by their tab.
TEST_F(AccessibilityTest, ComboBoxesAreNamedByTheirLabelAndValuedByTheirEntry) {
    QAccessibleInterface* category = Of(ControlName(1072));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->role(), QAccessible::ComboBox);
    EXPECT_EQ(category->text(QAccessible::Name), u"区分"_s);
    EXPECT_EQ(category->text(QAccessible::Value), u"給与"_s);
    app.Window().findChild<QComboBox*>(ControlName(1072))->setCurrentIndex(1);
    EXPECT_EQ(category->text(QAccessible::Name), u"区分"_s);
    EXPECT_EQ(category->text(QAccessible::Value), u"副収入"_s);

    QAccessibleInterface* period = Of(ControlName(1087));
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->text(QAccessible::Name), u"期間"_s);
    EXPECT_EQ(period->text(QAccessible::Description), u"支出推移（概算）"_s);
    EXPECT_EQ(period->text(QAccessible::Value), u"1年"_s);
}

// The main window is a window, the settings panel a named pane whose painted row labels describe
// its buttons, and the graph tabs say which one is selected.
TEST_F(AccessibilityTest, WindowSettingsAndTabsTellTheirPart) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&app.Window());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), u"Kinvarlet"_s);

    const QString path = QString::fromStdU16String(app.Store().paths.DatabasePath);
    QAccessibleInterface* settings = QAccessible::queryAccessibleInterface(app.Window().Panel(PanelSettings));
    EXPECT_EQ(settings->role(), QAccessible::Pane);
    EXPECT_EQ(settings->text(QAccessible::Name), u"設定"_s);
    EXPECT_EQ(settings->text(QAccessible::Description),
              u"保存場所: "_s + path + u"、バックアップ、全データ削除、バックアップから復元"_s);
    const std::pair<int, QString> buttons[] = {{1061, u"保存場所: "_s + path},
                                               {1062, u"バックアップ"_s},
                                               {1063, u"全データ削除"_s},
                                               {1064, u"バックアップから復元"_s}};
    for (const auto& [id, description] : buttons) {
        EXPECT_EQ(Description(ControlName(id)), description) << id;
    }

    app.Window().ShowPanel(PanelGraphs);
    for (int shown = 0; shown < 5; ++shown) {
        app.Window().Graphs()->SelectTab(GraphTabs[static_cast<size_t>(shown)]);
        for (int k = 0; k < 5; ++k) {
            QAccessibleInterface* tab = Of(ControlName(k < 4 ? 1080 + k : 1092));
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_TRUE(tab->state().selectable);
            EXPECT_EQ(tab->state().selected, k == shown) << "tab " << k << " with " << shown << " shown";
        }
    }
}

// Left and Right step through the chart shown, reached with Tab after the tabs: each step shows the
// point's tooltip and makes it the chart's focused accessible child. (The focus event that tells a
// screen reader is dropped by Qt without a platform bridge, as here, so the child is checked.)
TEST_F(AccessibilityTest, KeysStepThroughTheChartShown) {
    ASSERT_TRUE(app.ShowActive());
    app.Window().ShowPanel(PanelGraphs);
    GraphPanel* graphs = app.Window().Graphs();
    graphs->CurrentTabButton()->setFocus(Qt::TabFocusReason);
    auto* line = graphs->findChild<GChartLine*>(ControlName(1088));
    for (int i = 0; i < 8 && !line->hasFocus(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(line->hasFocus());

    struct Step {
        Qt::Key key;
        int index;
        QString text;
    };
    const Step steps[] = {{Qt::Key_Right, 0, u"2025/10/02 ￥3,080,000"_s}, {Qt::Key_Right, 1, u"2026/01/10 ￥3,200,000"_s},
                          {Qt::Key_End, 3, u"2026/04/03 ￥3,250,000"_s},   {Qt::Key_Right, 3, u"2026/04/03 ￥3,250,000"_s},
                          {Qt::Key_Left, 2, u"2026/02/15 ￥3,165,000"_s},  {Qt::Key_Home, 0, u"2025/10/02 ￥3,080,000"_s}};
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(line);
    ASSERT_EQ(chart->childCount(), 4);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        QTest::keyClick(line, step.key);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), step.text);
        QAccessibleInterface* focused = chart->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused, chart->child(step.index));
        EXPECT_EQ(chart->indexOfChild(focused), step.index);
        EXPECT_EQ(focused->text(QAccessible::Name), step.text);
        EXPECT_TRUE(focused->state().focused);
        EXPECT_TRUE(chart->rect().contains(focused->rect().center()));
    }

    // The bar charts step through their months, oldest first, each with its tooltip.
    graphs->SelectTab(GraphTab::IncomeTrend);
    auto* bars = graphs->findChild<GChartBar*>(ControlName(1090));
    bars->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* months = QAccessible::queryAccessibleInterface(bars);
    ASSERT_EQ(months->childCount(), 7);
    QTest::keyClick(bars, Qt::Key_Left);
    EXPECT_EQ(QToolTip::text(), u"2026年4月の収入: ￥320,000"_s);
    EXPECT_EQ(months->focusChild(), months->child(6));
    QTest::keyClick(bars, Qt::Key_Home);
    EXPECT_EQ(QToolTip::text(), u"2025年10月の収入: ￥0"_s);
    EXPECT_EQ(months->focusChild(), months->child(0));
    QToolTip::hideText();
}

TEST_F(AccessibilityTest, TheAmountFieldTellsItsUnit) {
    EXPECT_EQ(Description(ControlName(1021)), u"円"_s);
}

TEST_F(AccessibilityTest, SidebarIsAListOfFivePressableRows) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(app.Window().Sidebar());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), u"メニュー"_s);
    ASSERT_EQ(list->childCount(), 5);
    const QString names[] = {u"ダッシュボード"_s, u"資産入力"_s, u"収入入力"_s, u"グラフ表示"_s, u"設定"_s};
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* row = list->child(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        EXPECT_EQ(row->text(QAccessible::Name), names[i]);
        EXPECT_EQ(row->state().selected, i == 0) << i;
        EXPECT_EQ(row->parent(), list);
        EXPECT_EQ(list->indexOfChild(row), i);
        EXPECT_EQ(list->child(i), row) << "one interface per row";
    }
    // Pressing a row shows its panel, as a click does.
    QAccessibleActionInterface* action = list->child(3)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(app.Window().CurrentPanel(), PanelGraphs);
    EXPECT_TRUE(list->child(3)->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);
}

TEST_F(AccessibilityTest, CardsAndChartsTellTheirContent) {
    // Sample data of a first start: four snapshots from 2025/10/02 to 2026/04/03.
    QAccessibleInterface* mini = Of(ControlName(1013));
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->role(), QAccessible::Chart);
    EXPECT_EQ(mini->text(QAccessible::Description),
              u"直近1年: 2025/10/02 ￥3,080,000 から 2026/04/03 ￥3,250,000 まで、入力 4件"_s);
    EXPECT_EQ(Description(ControlName(1088)),
              u"1年: 2025/10/02 ￥3,080,000 から 2026/04/03 ￥3,250,000 まで、入力 4件"_s);
    EXPECT_EQ(Description(ControlName(1090)),
              u"1年、7か月: 2025年10月 ￥0 から 2026年4月 ￥320,000 まで、値のある月 7か月"_s);
    // The month before the first snapshot has no estimate.
    const QString change = Description(ControlName(1089));
    EXPECT_TRUE(change.startsWith(u"1年、7か月: 2025年11月 "_s)) << change.toStdString();
    EXPECT_TRUE(change.endsWith(u"、値のある月 6か月"_s)) << change.toStdString();

    // The summary follows the period chosen.
    app.Window().Graphs()->findChild<QComboBox*>(ControlName(1084))->setCurrentIndex(4);
    EXPECT_TRUE(Description(ControlName(1088)).startsWith(u"全期間: "_s));

    // Each summary card: its title names it, its figures describe it.
    for (int id = 1010; id <= 1012; ++id) {
        EXPECT_FALSE(Name(ControlName(id)).isEmpty()) << id;
        EXPECT_FALSE(Description(ControlName(id)).isEmpty()) << id;
    }
    EXPECT_EQ(Name(ControlName(1010)), u"現在の総資産"_s);
    EXPECT_TRUE(Description(ControlName(1010)).startsWith(u"￥3,250,000、"_s)) << Description(ControlName(1010)).toStdString();
    // The spending card is painted by the panel, which tells it.
    QAccessibleInterface* dashboard = QAccessible::queryAccessibleInterface(app.Window().Dashboard());
    EXPECT_EQ(dashboard->text(QAccessible::Name), u"ダッシュボード"_s);
    EXPECT_TRUE(dashboard->text(QAccessible::Description).contains(u"収入 "_s))
        << dashboard->text(QAccessible::Description).toStdString();
}

} // namespace

} // namespace kinvarlet
