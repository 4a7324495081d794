/*
 * Checks the line TextsTsvLine makes for one recorded text: picture name, x, y, colour and text,
 * joined by tabs. Only the text varies between the cases.
 */
#include "app/Pictures.h"
#include "app/TextRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TsvCase {
    QString text;
    QString escaped;
};

void PrintTo(const TsvCase& c, std::ostream* os) {
    *os << '"' << c.text.toStdString() << '"';
}

class TextsTsvLineTest : public ::testing::TestWithParam<TsvCase> {};

TEST_P(TextsTsvLineTest, FiveFieldsWithTheTextEscaped) {
    RecordedText text;
    text.text = GetParam().text;
    text.topLeft = QPoint(176, 61);
    // 187 is bb in hexadecimal, hence #bbbbbb in the expected line.
    text.color = QColor(187, 187, 187);
    EXPECT_EQ(TextsTsvLine(u"dashboard.png"_s, text), u"dashboard.png\t176\t61\t#bbbbbb\t"_s + GetParam().escaped);
}

// Backslashes are doubled too, so a path's \d cannot be mistaken for an escape; an empty text
// still keeps the tab before it.
INSTANTIATE_TEST_SUITE_P(Texts, TextsTsvLineTest,
                         ::testing::Values(TsvCase{u"資産入力"_s, u"資産入力"_s}, TsvCase{u"a\tb"_s, u"a\\tb"_s},
                                           TsvCase{u"1行目\n2行目\r\n"_s, u"1行目\\n2行目\\r\\n"_s},
                                           TsvCase{u"C:\\data\\kinvarlet.db"_s, u"C:\\\\data\\\\kinvarlet.db"_s},
                                           TsvCase{u""_s, u""_s}));

} // namespace
