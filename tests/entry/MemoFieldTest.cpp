// The memo field's 1-px border: whole at the scale factors of high-density screens, and in the
// selection's colour while it shows the keyboard focus.
#include "panels/assets/AssetPanel.h"
#include "support/EntryPanelDriver.h"
#include "support/WidgetTestUtil.h"
#include "ui/KeyboardCues.h"
#include "ui/Theme.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// A ground colour unlike the border's, so that a pixel the field leaves unpainted cannot pass for
// border.
const QColor Unpainted{18, 52, 86};

using MemoFieldTest = EntryPanelTest<AssetPanel>;

TEST_F(MemoFieldTest, BorderIsWholeOnEverySideAtEveryScale) {
    QPlainTextEdit* memo = ui.Memo();
    // At 1.25 and 1.5 a border 1 pixel wide covers a fraction of a device pixel, which is where an
    // edge can come out blended or missing.
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        const QImage image = RenderWidgetScaled(*memo, scale, Unpainted);
        // The edges are taken from the image, whose size grows with the scale, not from the
        // widget.
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        const int midX = image.width() / 3;   // away from the scroll bar
        const int midY = image.height() / 2;
        EXPECT_EQ(PixelAt(image, 0, midY), Theme::FieldBorder) << "left at " << scale;
        EXPECT_EQ(PixelAt(image, right, midY), Theme::FieldBorder) << "right at " << scale;
        EXPECT_EQ(PixelAt(image, midX, 0), Theme::FieldBorder) << "top at " << scale;
        EXPECT_EQ(PixelAt(image, midX, bottom), Theme::FieldBorder) << "bottom at " << scale;
    }
}

TEST_F(MemoFieldTest, BorderShowsTheKeyboardFocus) {
    QPlainTextEdit* memo = ui.Memo();
    panel.activateWindow();
    // A widget has the keyboard focus only in the active window, so the test waits for the
    // activation before relying on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    memo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(memo->hasFocus());
    // Focus alone, even when given as if by Tab, leaves the border plain. The same left-edge pixel
    // is read again after the cues are switched on, so they alone account for the change of
    // colour.
    EXPECT_EQ(PixelAt(RenderWidget(*memo), 0, memo->height() / 2), Theme::FieldBorder) << "no cue without the keyboard";
    ShowKeyboardCues(memo);
    EXPECT_EQ(PixelAt(RenderWidget(*memo), 0, memo->height() / 2), memo->palette().color(QPalette::Highlight));
}

} // namespace

} // namespace kinvarlet
