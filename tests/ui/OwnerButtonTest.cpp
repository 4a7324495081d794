/*
 * Renders buttons and compares single pixels and the recorded caption with a table of styles, each
 * at rest and pressed, then follows a click and a change of text. The pressed state comes from a
 * mouse press sent to the widget, so input and painting are tested together. The expected colours
 * are written out here as numbers, so a colour changed in the program makes a test fail.
 */
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/OwnerButton.h"

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// One row of the table: what a style must look like in one state. text is the caption's colour and
// pixelSize its font size.
struct ButtonCase {
    const char* name;
    ButtonStyle style;
    bool pressed;
    QColor fill;
    QColor border; // invalid: no border, the fill reaches the edge
    QColor text;
    int pixelSize;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnerButtonTest : public ::testing::TestWithParam<ButtonCase> {
protected:
    // Made anew for each case, and outlives the button that the test body builds with it.
    Fonts fonts = CreateFonts();
};

TEST_P(OwnerButtonTest, PaintsItsStyle) {
    const ButtonCase& c = GetParam();
    OwnerButton button(u"変更"_s, c.style, fonts, nullptr);
    button.resize(160, 26);
    if (c.pressed) {
        // Pressed the way a user presses it: the mouse held down on it.
        SendMousePress(button, QPoint(80, 13));
        // Stops here if the press had no effect; the colour checks below would otherwise report
        // the resting colours as painting errors.
        ASSERT_TRUE(button.isDown());
    }
    // Checks the colour lookup apart from the painting: if only the pixel checks fail, the fault
    // lies in how the button paints.
    EXPECT_EQ(ButtonColorsFor(c.style, c.pressed).fill, c.fill);

    const QImage image = RenderWidget(button);
    // Both points lie inside any border and well to the side of the centred caption, so they show
    // the bare fill.
    EXPECT_EQ(PixelAt(image, 10, 13), c.fill);
    EXPECT_EQ(PixelAt(image, 150, 20), c.fill);
    // Without a border the outermost pixels must have the fill colour, so the same four checks
    // serve both kinds of style.
    const QColor edge = c.border.isValid() ? c.border : c.fill;
    // The middle of each side of a 160 x 26 button, whose last column is 159 and last row 25. The
    // corners are not looked at.
    EXPECT_EQ(PixelAt(image, 0, 13), edge);
    EXPECT_EQ(PixelAt(image, 159, 13), edge);
    EXPECT_EQ(PixelAt(image, 80, 0), edge);
    EXPECT_EQ(PixelAt(image, 80, 25), edge);
    if (c.border.isValid()) {
        // The second pixel is fill again, so the border is exactly 1 px thick here.
        EXPECT_EQ(PixelAt(image, 1, 13), c.fill);
    }

    const QList<RecordedText> texts = RecordTexts(button);
    // Exactly one text: a caption drawn twice fails, and front() needs an entry to read.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.front().text, u"変更"_s);
    EXPECT_EQ(texts.front().color, c.text);
    EXPECT_EQ(texts.front().font.pixelSize(), c.pixelSize);
    EXPECT_FALSE(texts.front().font.bold());
    // Centred both ways.
    EXPECT_NEAR(texts.front().Bounds().center().x(), 80, 2);
    EXPECT_NEAR(texts.front().Bounds().center().y(), 13, 2);
}

const QColor Dark{85, 85, 85};
const QColor Darker{51, 51, 51};
const QColor Face{240, 240, 240};
const QColor FacePressed{224, 224, 224};
const QColor Grey{187, 187, 187};
const QColor Caption{102, 102, 102};
const QColor Red{170, 0, 0};
const QColor White{255, 255, 255};

// Pressing changes only the fill, from 85 to 51 for Primary and from 240 to 224 for the others;
// border and caption keep their colours. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Styles, OwnerButtonTest,
    ::testing::Values(ButtonCase{"Primary", ButtonStyle::Primary, false, Dark, QColor(), White, 14},
                      ButtonCase{"PrimaryPressed", ButtonStyle::Primary, true, Darker, QColor(), White, 14},
                      ButtonCase{"Secondary", ButtonStyle::Secondary, false, Face, Grey, Caption, 14},
                      ButtonCase{"SecondaryPressed", ButtonStyle::Secondary, true, FacePressed, Grey, Caption, 14},
                      ButtonCase{"Settings", ButtonStyle::Settings, false, Face, Grey, Caption, 12},
                      ButtonCase{"SettingsPressed", ButtonStyle::Settings, true, FacePressed, Grey, Caption, 12},
                      ButtonCase{"Danger", ButtonStyle::SettingsDanger, false, Face, Red, Red, 12},
                      ButtonCase{"DangerPressed", ButtonStyle::SettingsDanger, true, FacePressed, Red, Red, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnerButton, ClickReleasesThePressAndReportsIt) {
    const Fonts fonts = CreateFonts();
    OwnerButton button(u"登録する"_s, ButtonStyle::Primary, fonts, nullptr);
    button.resize(90, 28);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    SendMousePress(button, QPoint(45, 14));
    // Four characters of 14 px take about 56 of the 90 px, so x = 10 lies left of the caption and
    // shows the fill.
    EXPECT_EQ(PixelAt(RenderWidget(button), 10, 14), QColor(51, 51, 51));
    // Released inside the button, which is what makes it a click; let go outside, a Qt button
    // comes up without emitting clicked.
    SendMouseRelease(button, QPoint(45, 14));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(PixelAt(RenderWidget(button), 10, 14), QColor(85, 85, 85));
}

// The caption is changed after construction, so a button that kept painting its first text would
// fail.
TEST(OwnerButton, CaptionFollowsTheText) {
    const Fonts fonts = CreateFonts();
    OwnerButton button(u"登録する"_s, ButtonStyle::Primary, fonts, nullptr);
    button.resize(90, 28);
    button.setText(u"更新する"_s);
    const QList<RecordedText> texts = RecordTexts(button);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.front().text, u"更新する"_s);
}

} // namespace

} // namespace kinvarlet
