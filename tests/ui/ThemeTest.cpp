/*
 * Checks the fonts, the tone colours and the drawing helpers by painting with them and examining
 * the result. Shapes and colours are read as pixels from an image filled beforehand with a marker
 * colour, so paint that strays is noticed as well as paint that is absent. Text is checked by
 * drawing onto a TextRecorder instead, which keeps each text with its font, colour and place.
 * Rectangles are given as left, top, right and bottom, with the right and bottom edges exclusive.
 */
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/Theme.h"

#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// A pixel that still has this colour counts as never painted.
const QColor Untouched{1, 2, 3};

QImage Paint(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// The font is a pointer to member, so one test body can pick each entry out of a freshly created
// Fonts.
struct FontCase {
    const char* name;
    QFont Fonts::*font;
    int pixelSize;
    bool bold;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.name;
}

class CreateFontsTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(CreateFontsTest, SizesAndWeights) {
    const Fonts fonts = CreateFonts();
    const QFont& font = fonts.*GetParam().font;
    EXPECT_EQ(font.pixelSize(), GetParam().pixelSize);
    EXPECT_EQ(font.weight(), GetParam().bold ? QFont::Bold : QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    // This is the family asked for, not the one found, so it holds on a machine that lacks the
    // font. QFontInfo below reports on the font really matched.
    EXPECT_EQ(font.families().value(0), u"Meiryo UI"_s);
    // Whatever the machine has, the font actually used carries Japanese text at that size.
    EXPECT_EQ(QFontInfo(font).pixelSize(), GetParam().pixelSize);
}

INSTANTIATE_TEST_SUITE_P(Five, CreateFontsTest,
                         ::testing::Values(FontCase{"Small", &Fonts::FontSmall, 12, false},
                                           FontCase{"Normal", &Fonts::FontNormal, 14, false},
                                           FontCase{"Bold", &Fonts::FontBold, 14, true},
                                           FontCase{"Header", &Fonts::FontHeader, 16, true},
                                           FontCase{"Large", &Fonts::FontLarge, 20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The analytics say how a figure reads; these are the colours the screen shows for it.
TEST(ToneColor, EachToneHasItsColour) {
    const std::pair<Tone, QColor> cases[] = {{Tone::Primary, QColor(51, 51, 51)},
                                             {Tone::Secondary, QColor(102, 102, 102)},
                                             {Tone::Rise, QColor(42, 122, 42)},
                                             {Tone::Fall, QColor(170, 0, 0)}};
    // The tone is cast for the failure message because a scoped enum does not convert to a number
    // by itself.
    for (const auto& [tone, colour] : cases) {
        EXPECT_EQ(ToneColor(tone), colour) << static_cast<int>(tone);
    }
}

TEST(DrawSectionHeader, IgnoresTheBottomEdge) {
    const Fonts fonts = CreateFonts();
    const auto header = [&fonts](int bottom) {
        return Paint(QSize(320, 120), [&](QPainter& p) {
            DrawSectionHeader(p, Rect{24, 16, 296, bottom}, u"資産推移（直近1年）"_s, fonts);
        });
    };
    const QImage reference = header(46);
    // With the top at 16, a bottom of 16 makes the rectangle empty and -20 turns it upside down,
    // while 500 reaches far past the image. Each must give the same pixels as 46.
    for (int bottom : {16, 30, 47, 100, 500, -20}) {
        EXPECT_EQ(header(bottom), reference) << "bottom " << bottom;
    }
}

TEST(DrawSectionHeader, TitleAndTwoPixelUnderline) {
    const Fonts fonts = CreateFonts();
    const Rect rect{24, 16, 296, 46};
    const QImage image = Paint(QSize(320, 80), [&](QPainter& p) { DrawSectionHeader(p, rect, u"設定"_s, fonts); });
    // Columns 24 and 295 are the first and last inside the rectangle, as 296 is exclusive. The
    // line fills rows 45 and 46, which are 29 and 30 below the top of 16, so its second row lies
    // just past the given bottom.
    for (int x : {24, 100, 295}) {
        EXPECT_EQ(PixelAt(image, x, 45), Theme::Rule) << x;
        EXPECT_EQ(PixelAt(image, x, 46), Theme::Rule) << x;
        EXPECT_EQ(PixelAt(image, x, 44), Untouched) << x;
        EXPECT_EQ(PixelAt(image, x, 47), Untouched) << x;
    }
    EXPECT_EQ(PixelAt(image, 23, 46), Untouched);
    EXPECT_EQ(PixelAt(image, 296, 46), Untouched);

    TextRecorder recorder(QSize(320, 80));
    {
        // The inner block ends the painter before the recorded texts are read.
        QPainter p(&recorder);
        DrawSectionHeader(p, rect, u"設定"_s, fonts);
    }
    ASSERT_EQ(recorder.Texts().size(), 1);
    const RecordedText& title = recorder.Texts().front();
    EXPECT_EQ(title.text, u"設定"_s);
    EXPECT_EQ(title.color, Theme::TextPrimary);
    EXPECT_EQ(title.font.pixelSize(), 16);
    EXPECT_TRUE(title.font.bold());
    EXPECT_EQ(title.topLeft.x(), 24);
    // QRect takes a width and height: 296 - 24 = 272 and 46 - 16 = 30.
    EXPECT_TRUE(title.Inside(QRect(24, 16, 272, 30)));
    // The middle between 16 and 46 is 31; the tolerance allows for differing font metrics.
    EXPECT_NEAR(title.Bounds().center().y(), 31, 2);
}

TEST(DrawSectionHeader, LongTitleIsClippedOnOneLine) {
    const Fonts fonts = CreateFonts();
    const QString longTitle(60, QChar(u'資'));
    const QImage image = Paint(QSize(200, 80), [&](QPainter& p) {
        DrawSectionHeader(p, Rect{10, 0, 120, 30}, longTitle, fonts);
    });
    // Keeps the test from passing when no title is drawn at all. The underline falls on rows 29
    // and 30, so only paint above row 28 counts as the title.
    bool paintedInside = false;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool touched = PixelAt(image, x, y) != Untouched;
            // Column 120 is the exclusive right edge, and row 30 is the last of the underline.
            // Paint below it would mean that the title had wrapped onto a second line.
            if (x >= 120 || y > 30) {
                ASSERT_FALSE(touched) << "painted at " << x << "," << y;
            } else if (touched && y < 28) {
                paintedInside = true;
            }
        }
    }
    EXPECT_TRUE(paintedInside);
}

TEST(DrawCard, WhiteWithAGreyBorderAndEvenCorners) {
    // The exclusive edges 110 and 70 make column 109 and row 69 the last ones of the card.
    const Rect card{10, 10, 110, 70};
    const QImage image = Paint(QSize(120, 80), [&](QPainter& p) { DrawCard(p, card); });
    // Edges, on the rectangle's first and last rows and columns.
    EXPECT_EQ(PixelAt(image, 60, 10), Theme::CardBorder);
    EXPECT_EQ(PixelAt(image, 60, 69), Theme::CardBorder);
    EXPECT_EQ(PixelAt(image, 10, 40), Theme::CardBorder);
    EXPECT_EQ(PixelAt(image, 109, 40), Theme::CardBorder);
    // Inside white, outside untouched, the very corners rounded off.
    EXPECT_EQ(PixelAt(image, 11, 40), Theme::CardFill);
    EXPECT_EQ(PixelAt(image, 108, 40), Theme::CardFill);
    EXPECT_EQ(PixelAt(image, 60, 68), Theme::CardFill);
    EXPECT_EQ(PixelAt(image, 60, 40), Theme::CardFill);
    EXPECT_EQ(PixelAt(image, 110, 40), Untouched);
    EXPECT_EQ(PixelAt(image, 60, 70), Untouched);
    for (QPoint corner : {QPoint(10, 10), QPoint(109, 10), QPoint(10, 69), QPoint(109, 69)}) {
        EXPECT_EQ(PixelAt(image, corner.x(), corner.y()), Untouched) << corner.x() << "," << corner.y();
    }
    // The card is symmetric about both of its axes (the image is: 10 px around the card).
    EXPECT_EQ(image.mirrored(true, false), image);
    EXPECT_EQ(image.mirrored(false, true), image);
}

TEST(DrawTextLine, ElidesAtTheEndAndStaysInside) {
    const Fonts fonts = CreateFonts();
    TextRecorder recorder(QSize(400, 100));
    const QString path = u"/home/user/.local/share/Kinvarlet/a/very/long/folder/name/kinvarlet.db"_s;
    {
        QPainter p(&recorder);
        // The box lies wholly below the recorder's 100 rows, yet its text is still expected among
        // the recorded ones.
        DrawTextLine(p, Rect{186, 102, 406, 138}, path, fonts.FontSmall, Theme::TextMuted,
                     Qt::AlignLeft | Qt::AlignVCenter, true);
        DrawTextLine(p, Rect{0, 0, 100, 20}, u"短い"_s, fonts.FontSmall, Theme::TextMuted, Qt::AlignRight, true);
    }
    ASSERT_EQ(recorder.Texts().size(), 2);
    const RecordedText& cut = recorder.Texts()[0];
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << cut.text.toStdString();
    // Dropping the single ellipsis character must leave an unchanged beginning of the path, so
    // nothing was cut from the middle.
    EXPECT_TRUE(path.startsWith(cut.text.chopped(1)));
    EXPECT_LE(cut.Bounds().right(), 406);
    EXPECT_EQ(cut.color, Theme::TextMuted);
    const RecordedText& shortText = recorder.Texts()[1];
    EXPECT_EQ(shortText.text, u"短い"_s);
    EXPECT_NEAR(shortText.Bounds().right() + 1, 100, 1); // right-aligned
    EXPECT_EQ(shortText.topLeft.y(), 0);                  // no vertical flag: at the top
}

TEST(DrawTextLine, CutTextEndsInsideItsBoxWhateverTheGlyphs) {
    // Texts of many lengths and letters, so that the cut falls on glyphs of many widths: Qt's own
    // elision may overshoot by a fraction of a pixel.
    const Fonts fonts = CreateFonts();
    const QString letters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.家計簿"_s;
    for (int n = 0; n < 120; ++n) {
        QString path = u"/tmp/kinvarlet-test-"_s;
        // Gives 6 to 25 letters. For n = 21 there are 7, and the one at k = 2 has index (147 + 26)
        // % 68 = 37, which is L. The step of 13 shares no factor with the 68 letters, so none
        // repeats within a name.
        for (int k = 0; k < 6 + n % 20; ++k) {
            path += letters[(n * 7 + k * 13) % letters.size()];
        }
        path += u"/Kinvarlet/kinvarlet.db"_s;
        TextRecorder recorder(QSize(600, 200));
        {
            QPainter p(&recorder);
            DrawTextLine(p, Rect{186, 102, 406, 138}, path, fonts.FontSmall, Theme::TextMuted,
                         Qt::AlignLeft | Qt::AlignVCenter, true);
        }
        ASSERT_EQ(recorder.Texts().size(), 1) << path.toStdString();
        const RecordedText& cut = recorder.Texts()[0];
        // The same box as a QRect: 406 - 186 = 220 wide and 138 - 102 = 36 high.
        EXPECT_TRUE(cut.Inside(QRect(186, 102, 220, 36)))
            << cut.text.toStdString() << " ends at " << cut.Bounds().right();
    }
}

} // namespace

} // namespace kinvarlet
