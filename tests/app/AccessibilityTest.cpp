// What a screen reader learns of the window through Qt's accessibility interfaces (which AT-SPI
// reads): a Japanese name for every control, the sidebar as a list, a summary of each card and
// chart.
#include "app/MainWindow.h"
#include "app/Sidebar.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/graph/GraphPanel.h"
#include "support/TestApp.h"
#include "ui/ControlName.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.Start()); }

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
    const QString objectName = ControlName(GetParam().id);
    const QString expected = QString::fromUtf16(GetParam().name);
    // On Linux Qt reports a closed combo box's entry as its name, so for those only the name the
    // box carries (which other platforms report) is checked.
    if (auto* combo = app.Window().findChild<QComboBox*>(objectName)) {
        EXPECT_EQ(combo->accessibleName(), expected);
    } else {
        EXPECT_EQ(Name(objectName), expected);
    }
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
        NameCase{1080, u"資産推移"}, NameCase{1083, u"支出推移（概算）"}, NameCase{1084, u"期間（資産推移）"},
        NameCase{1087, u"期間（支出推移（概算））"}, NameCase{1088, u"資産推移"}, NameCase{1089, u"月別増減"},
        NameCase{1090, u"収入推移"}, NameCase{1091, u"支出推移（概算）"},
        // settings
        NameCase{1061, u"変更"}, NameCase{1062, u"今すぐバックアップ"}, NameCase{1063, u"データをリセット"},
        NameCase{1064, u"復元"}));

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
