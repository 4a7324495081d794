// The whole window driven by the keyboard alone, as a user without a mouse would: shortcuts, the
// focus each panel takes, Return and Escape in the forms, the lists' keys.
#include "app/MainWindow.h"
#include "panels/assets/AssetPanel.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/entry/EntryTexts.h"
#include "panels/graph/GraphPanel.h"
#include "panels/incomes/IncomePanel.h"
#include "panels/settings/SettingsPanel.h"
#include "support/EntryPanelDriver.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"
#include "ui/ReportList.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(app.ShowActive());
    }

    MainWindow& Window() { return app.Window(); }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QString FocusName() const { return Focus() ? Focus()->objectName() : u"(none)"_s; }
    // A key as the window system delivers it: to the widget with the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
    }
    // The entry panels' controls, found by their ids.
    EntryPanelDriver Assets() { return EntryPanelDriver(*Window().Assets()); }
    EntryPanelDriver Incomes() { return EntryPanelDriver(*Window().Incomes()); }

    TestApp app;
};

struct PanelKeyCase {
    Qt::Key key;
    int panel;
    int focusId; // the control that takes the focus
};

void PrintTo(const PanelKeyCase& c, std::ostream* os) {
    *os << "Ctrl+" << QKeySequence(c.key).toString().toStdString();
}

class PanelKeyTest : public KeyboardTest, public ::testing::WithParamInterface<PanelKeyCase> {};

TEST_P(PanelKeyTest, ShowsThePanelWithTheFocusInIt) {
    const PanelKeyCase c = GetParam();
    // Start from another panel, so that every key really switches.
    Window().ShowPanel(c.panel == PanelGraphs ? PanelAssetInput : PanelGraphs);
    Press(c.key, Qt::ControlModifier);
    EXPECT_EQ(Window().CurrentPanel(), c.panel);
    EXPECT_EQ(FocusName(), ControlName(c.focusId));
    EXPECT_TRUE(Window().Panel(c.panel)->isAncestorOf(Focus()));
}

INSTANTIATE_TEST_SUITE_P(CtrlDigits, PanelKeyTest,
                         ::testing::Values(PanelKeyCase{Qt::Key_1, PanelDashboard, IdRecentList},
                                           PanelKeyCase{Qt::Key_2, PanelAssetInput, IdAssetAmount},
                                           PanelKeyCase{Qt::Key_3, PanelIncomeInput, IdIncomeAmount},
                                           PanelKeyCase{Qt::Key_4, PanelGraphs, IdGraphTabButton0},
                                           PanelKeyCase{Qt::Key_5, PanelSettings, IdChangeSavePath},
                                           PanelKeyCase{Qt::Key_Comma, PanelSettings, IdChangeSavePath}));

TEST_F(KeyboardTest, TheFirstPanelHasTheFocusAtStart) {
    EXPECT_EQ(FocusName(), ControlName(IdRecentList));
}

TEST_F(KeyboardTest, ReturnInTheAmountFieldRegistersAfterTheConfirmation) {
    Press(Qt::Key_2, Qt::ControlModifier);
    const size_t before = app.Store().ledger.AssetList.size();
    QTest::keyClicks(Focus(), u"350"_s);
    app.dialogs.QueueAnswer(MessageAnswer::Cancel);
    Press(Qt::Key_Return);
    ASSERT_EQ(app.dialogs.Messages().size(), 1u);
    EXPECT_EQ(app.dialogs.Messages()[0].caption, u"確認"_s);
    EXPECT_EQ(app.dialogs.Messages()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(app.Store().ledger.AssetList.size(), before) << "cancelled: nothing registered";

    Press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(app.dialogs.Messages().size(), 2u);
    ASSERT_EQ(app.Store().ledger.AssetList.size(), before + 1);
    EXPECT_EQ(app.Store().ledger.AssetList.front().amount, 350);
    // Ready for the next entry: the field is empty and keeps the focus.
    EXPECT_EQ(FocusName(), ControlName(IdAssetAmount));
    EXPECT_TRUE(Assets().Amount()->text().isEmpty());
}

TEST_F(KeyboardTest, ReturnInTheMemoStartsANewLine) {
    Press(Qt::Key_3, Qt::ControlModifier);
    auto* memo = Incomes().Memo();
    memo->setFocus();
    QTest::keyClicks(memo, u"a"_s);
    Press(Qt::Key_Return);
    QTest::keyClicks(memo, u"b"_s);
    EXPECT_EQ(memo->toPlainText(), u"a\nb"_s);
    EXPECT_TRUE(app.dialogs.Messages().empty());
}

TEST_F(KeyboardTest, ReturnOnTheRegisterButtonSendsTheForm) {
    Press(Qt::Key_2, Qt::ControlModifier);
    QTest::keyClicks(Focus(), u"12"_s);
    Assets().Register()->setFocus();
    Press(Qt::Key_Return);
    ASSERT_EQ(app.dialogs.Messages().size(), 1u);
    EXPECT_EQ(app.dialogs.Messages()[0].caption, u"確認"_s);
}

TEST_F(KeyboardTest, EnterOnEditCellLoadsTheRowAndEscapeCancels) {
    Press(Qt::Key_2, Qt::ControlModifier);
    auto* list = static_cast<ReportList*>(Assets().List());
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    // The arrow keys reach the 編集 cell, which then shows the focus by itself.
    for (int column = 0; column < EditColumn; ++column) {
        Press(Qt::Key_Right);
    }
    ASSERT_EQ(list->currentIndex(), list->model()->index(1, EditColumn));
    EXPECT_EQ(list->FocusFrameRect(), list->visualRect(list->currentIndex()));
    Press(Qt::Key_Return);
    EXPECT_EQ(Window().Assets()->EditIndex(), 1);
    auto* cancel = Assets().Cancel();
    EXPECT_TRUE(cancel->isVisibleTo(Window().Assets()));
    // The form takes the focus, in its amount field.
    EXPECT_EQ(FocusName(), ControlName(IdAssetAmount));

    // Escape from any control of the form ends the edit; typing goes on in the amount field.
    Assets().Memo()->setFocus();
    Press(Qt::Key_Escape);
    EXPECT_EQ(Window().Assets()->EditIndex(), -1);
    EXPECT_FALSE(cancel->isVisibleTo(Window().Assets()));
    EXPECT_EQ(FocusName(), ControlName(IdAssetAmount));
    EXPECT_TRUE(Assets().Amount()->text().isEmpty());
}

TEST_F(KeyboardTest, SpaceOnDeleteCellAsksAndDeletes) {
    Press(Qt::Key_3, Qt::ControlModifier);
    auto* list = Incomes().List();
    const size_t before = app.Store().ledger.IncomeList.size();
    ASSERT_GT(before, 0u);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, DeleteColumn));
    Press(Qt::Key_Space);
    ASSERT_EQ(app.dialogs.Messages().size(), 1u);
    EXPECT_EQ(app.dialogs.Messages()[0].caption, u"削除確認"_s);
    EXPECT_EQ(app.Store().ledger.IncomeList.size(), before - 1);
}

TEST_F(KeyboardTest, KeysOnOtherCellsKeepTheirListMeaning) {
    Press(Qt::Key_2, Qt::ControlModifier);
    auto* list = Assets().List();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    EXPECT_TRUE(app.dialogs.Messages().empty());
    EXPECT_EQ(Window().Assets()->EditIndex(), -1);
    Press(Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 1);
    // Escape outside an edit does nothing either.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focus(), list);
}

TEST_F(KeyboardTest, TabAndShiftTabLeaveEveryList) {
    struct ListCase {
        int panel;
        QWidget* list;
    };
    // (The dashboard's list is the only control of its panel: Tab has nowhere else to go there.)
    const ListCase lists[] = {
        {PanelAssetInput, Assets().List()},
        {PanelIncomeInput, Incomes().List()},
    };
    for (const ListCase& c : lists) {
        Window().ShowPanel(c.panel);
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            c.list->setFocus();
            auto* view = static_cast<QTableView*>(c.list);
            view->setCurrentIndex(view->model()->index(0, 0));
            Press(Qt::Key_Tab, modifiers);
            EXPECT_NE(Focus(), c.list) << c.panel << " " << modifiers;
        }
    }
    // On an entry panel Tab from the list reaches its export button.
    Window().ShowPanel(PanelAssetInput);
    Assets().List()->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), ControlName(IdAssetExport));
}

TEST_F(KeyboardTest, CtrlPageKeysStepThroughTheGraphTabs) {
    Press(Qt::Key_4, Qt::ControlModifier);
    GraphPanel* graphs = Window().Graphs();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::MonthlyChange);
    EXPECT_EQ(FocusName(), ControlName(IdGraphTabButton0 + 1));
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::YearSummary) << "round the first tab to the last";
    // The year list takes the focus: the arrow keys scroll it at once.
    EXPECT_EQ(FocusName(), ControlName(IdYearList));
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::SpendingTrend);
    EXPECT_EQ(FocusName(), ControlName(IdGraphTabButton0 + 3));
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::AssetTrend);

    // Shown again on the year tab, the panel gives the list the focus.
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    Press(Qt::Key_1, Qt::ControlModifier);
    Press(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(FocusName(), ControlName(IdYearList));
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::AssetTrend);

    // From a period box the focus goes to the period box of the next tab.
    graphs->findChild<QWidget*>(ControlName(IdGraphPeriodCombo0))->setFocus();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::MonthlyChange);
    EXPECT_EQ(FocusName(), ControlName(IdGraphPeriodCombo0 + 1));
}

TEST_F(KeyboardTest, CtrlPageKeysDoNothingOutsideTheGraphs) {
    Press(Qt::Key_2, Qt::ControlModifier);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Window().Graphs()->CurrentTab(), GraphTab::AssetTrend);
}

TEST_F(KeyboardTest, FocusedOwnerDrawnButtonsShowADottedMark) {
    Press(Qt::Key_2, Qt::ControlModifier);
    auto* button = Assets().Register();
    const QImage plain = RenderWidget(*button);
    button->setFocus();
    const QImage focused = RenderWidget(*button);
    const ButtonColors colors = ButtonColorsFor(ButtonStyle::Primary, false);
    EXPECT_EQ(PixelAt(plain, 3, 3), colors.fill);
    EXPECT_EQ(PixelAt(focused, 3, 3), colors.text);
    // Nothing else of the button changes: the edge and the middle of the caption's row stay.
    EXPECT_EQ(PixelAt(focused, 1, 1), PixelAt(plain, 1, 1));

    Press(Qt::Key_4, Qt::ControlModifier);
    QWidget* tab = Focus();
    const QImage tabFocused = RenderWidget(*tab);
    Window().Graphs()->findChild<QWidget*>(ControlName(IdGraphPeriodCombo0))->setFocus();
    const QImage tabPlain = RenderWidget(*tab);
    // Only dots in the muted text colour are added, inside the edge.
    int dots = 0;
    for (int y = 0; y < tab->height(); ++y) {
        for (int x = 0; x < tab->width(); ++x) {
            if (PixelAt(tabFocused, x, y) != PixelAt(tabPlain, x, y)) {
                EXPECT_EQ(PixelAt(tabFocused, x, y), QColor(136, 136, 136)) << x << "," << y;
                EXPECT_TRUE(x >= 2 && y >= 2 && x < tab->width() - 2 && y < tab->height() - 4) << x << "," << y;
                ++dots;
            }
        }
    }
    EXPECT_GT(dots, tab->width() / 3);
}

} // namespace

} // namespace kinvarlet
