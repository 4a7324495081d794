// The help window (F1).
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Google Test skips the test body after a fatal failure in SetUp, so the test can use the
        // window without checking it again.
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(app.ShowActive());
    }

    // Made anew for each test, so no help window is left over from another one.
    TestApp app;
};

TEST_F(HelpTest, F1OpensTheHelpOwnedByTheWindowAndEscapeClosesIt) {
    ASSERT_EQ(app.Window().Help(), nullptr);
    // The key goes to whichever widget has the focus, not to the window itself. There is such a
    // widget only while the application has an active window, hence ShowActive in SetUp.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Kept to the end: the last step compares it with what the second F1 brings up.
    HelpWindow* help = app.Window().Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), &app.Window());
    EXPECT_EQ(help->windowTitle(), u"Kinvarlet ヘルプ"_s);
    EXPECT_FALSE(help->isModal());

    const QString text = help->Text()->toPlainText();
    // What the guide covers, and the version, licence and copyright at its end.
    for (const QString& line : {u"総資産を記録する"_s, u"収入を記録する"_s, u"支出の見積もり方"_s,
                                u"キーボード操作"_s, u"データの場所"_s, u"バックアップと安全のためのコピー"_s,
                                u"復元する"_s, u"Kinvarlet 1.0"_s, u"ライセンス: MIT ライセンス（MIT License）"_s,
                                u"Copyright (c) 2026 Kinvarlet developers"_s}) {
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    }
    // Trimmed first, because line breaks after the last paragraph would otherwise hide the match.
    EXPECT_TRUE(text.trimmed().endsWith(u"Copyright (c) 2026 Kinvarlet developers"_s));
    // Selectable and readable like any text, from the mouse and the keyboard.
    EXPECT_TRUE(help->Text()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(help->Text()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(help->Text()->accessibleName(), u"ヘルプ"_s);
    EXPECT_EQ(help->font().family(), app.Context().fonts.FontNormal.family());

    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->Text(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    // Pressed again, the same window comes back.
    app.Window().activateWindow();
    // Without this wait the focus could still be in the help window, or nowhere, and the second F1
    // would not reach the main window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.Window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(app.Window().Help(), help);
    EXPECT_TRUE(help->isVisible());
}

} // namespace

} // namespace kinvarlet
