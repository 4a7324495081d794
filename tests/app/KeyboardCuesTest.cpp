// Focus frames are keyboard cues: a window used with the mouse shows none, and one key that
// navigates turns them on for good.
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "app/Sidebar.h"
#include "panels/assets/AssetPanel.h"
#include "panels/graph/GraphPanel.h"
#include "ui/OwnerButton.h"
#include "support/EntryPanelDriver.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"
#include "ui/KeyboardCues.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

class KeyboardCuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(app.ShowActive());
    }

    MainWindow& Window() { return app.Window(); }
    // A sidebar row clicked with the mouse, as a user does.
    void ClickSidebar(int item) {
        AssetSidebar& sidebar = *Window().Sidebar();
        const Rect row = SidebarRowRect(item, sidebar.width(), sidebar.height());
        const QPoint at((row.left + row.right) / 2, (row.top + row.bottom) / 2);
        SendMousePress(sidebar, at);
        SendMouseRelease(sidebar, at);
    }
    // The window as painted, and as painted once the focus has gone: equal when the focus shows
    // nothing.
    std::pair<QImage, QImage> WithAndWithoutFocus() {
        QWidget* focused = QApplication::focusWidget();
        const QImage with = RenderWidget(Window());
        if (focused) {
            focused->clearFocus();
        }
        const QImage without = RenderWidget(Window());
        if (focused) {
            focused->setFocus(Qt::OtherFocusReason);
        }
        return {with, without};
    }

    TestApp app;
};

TEST_F(KeyboardCuesTest, PanelsShownWithTheMouseShowNoFocusFrameUntilTheKeyboardIsUsed) {
    // The panels whose focus goes to a control without a caret: 変更, the tab shown, the dashboard's
    // list (an entry panel's amount field keeps its caret and its own border, which are no cues).
    for (const int item : {SidebarSettingsIndex, 3, 0}) {
        ClickSidebar(item);
        ASSERT_EQ(Window().CurrentPanel(), SidebarItemPanel(item));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        const auto [with, without] = WithAndWithoutFocus();
        EXPECT_EQ(with, without) << "a focus frame on panel " << Window().CurrentPanel() << " in "
                                 << QApplication::focusWidget()->objectName().toStdString();
    }
    EXPECT_FALSE(KeyboardCuesShown(&Window()));

    // One Tab, and the focus shows from then on, mouse or not.
    ClickSidebar(SidebarSettingsIndex);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(KeyboardCuesShown(&Window()));
    const auto [tabbed, plain] = WithAndWithoutFocus();
    EXPECT_NE(tabbed, plain) << "no focus frame after Tab";
    ClickSidebar(3);
    const auto [clicked, none] = WithAndWithoutFocus();
    EXPECT_NE(clicked, none) << "a click hid the cues again";
}

// A button clicked with the mouse keeps the focus, and after its dialog shows no frame.
TEST_F(KeyboardCuesTest, AButtonPressedWithTheMouseShowsNoFrameAfterItsDialog) {
    ClickSidebar(1);
    EntryPanelDriver assets(*Window().Assets());
    QWidget* button = assets.Export();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(app.dialogs.FileDialogs().size(), 1u); // the save dialog, cancelled
    ASSERT_EQ(QApplication::focusWidget(), button);
    const auto [with, without] = WithAndWithoutFocus();
    EXPECT_EQ(with, without);
}

struct NavigationKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The keys that navigate turn the cues on: Tab, Shift+Tab, Alt, a shortcut that moves the focus,
// and the arrow keys in a list; typing in a field does not.
TEST_F(KeyboardCuesTest, KeysThatNavigateTurnTheCuesOn) {
    const NavigationKey keys[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier},
                                  {"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier},
                                  {"Alt", Qt::Key_Alt, Qt::AltModifier},
                                  {"PanelShortcut", Qt::Key_2, Qt::ControlModifier}};
    for (const NavigationKey& k : keys) {
        TestApp fresh;
        ASSERT_TRUE(fresh.Start());
        fresh.Window().show();
        fresh.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh.Window()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::NoModifier); // typing is no cue
        EXPECT_FALSE(KeyboardCuesShown(&fresh.Window())) << k.name;
        QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
        EXPECT_TRUE(KeyboardCuesShown(&fresh.Window())) << k.name;
    }
}

} // namespace

} // namespace kinvarlet
