/*
 * Checks the UTF-8 and UTF-16 conversions against literal bytes, so that even the number of
 * replacement characters is fixed. A table of cases drives the decoding test, while plain tests
 * cover encoding, the decoder that takes a single step, and the conversion to a file system path.
 */
#include "store/Utf.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kinvarlet {

namespace {

// A row of the decoding table: the input bytes and the UTF-16 they must give. The name also ends
// the test's own name, so it has to be unique and made of characters GoogleTest accepts there.
struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// The case's name in test listings instead of a dump of its bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8ToUtf16Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16Test, DecodesWithOneReplacementPerBadSequence) {
    EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// The longest valid start of a sequence gives one U+FFFD. E7 B5 at the end begins a three-byte
// sequence, so both bytes give one; C0 can start nothing and AF is then a stray continuation, so
// they give two; ED may not be followed by A0, so ED A0 80 gives three. Literals are split before
// "b" and "A" because these are hex digits and would extend the escape.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToUtf16Test,
                         ::testing::Values(Utf8Case{"Ascii", "C:/a b.db", u"C:/a b.db"},
                                           Utf8Case{"Japanese", "\xE7\xB5\xA6\xE6\x96\x99", u"給料"},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
                                           Utf8Case{"Overlong",
                                                    "a\xC0\xAF"
                                                    "b",
                                                    u"a\uFFFD\uFFFDb"},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                           Utf8Case{"PastMax", "\xF4\x90\x80\x80",
                                                    u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                                           Utf8Case{"TruncatedAtEnd", "x\xE7\xB5", u"x\uFFFD"},
                                           Utf8Case{"BadContinuation",
                                                    "\xE7"
                                                    "A",
                                                    u"\uFFFDA"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf, Utf16ToUtf8RoundTripsAndReplacesLoneSurrogates) {
    const std::u16string text = u"家計 \U0001F600 /home/ユーザー";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    // The literal is split so that "b" does not become part of the hex escape. D800 has no low
    // half after it and turns into U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                          u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD"); // a high half at the very end
}

TEST(Utf, DecodeUtf8TellsTruncatedFromInvalid) {
    // E7 announces three bytes, so E7 B5 could still be completed by more input. 41 is no
    // continuation byte (80 to BF) and FF occurs nowhere in UTF-8, so more input could not mend
    // those.
    EXPECT_EQ(DecodeUtf8("\xE7\xB5").kind, Utf8Step::Kind::Truncated);
    EXPECT_EQ(DecodeUtf8("\xE7\x41").kind, Utf8Step::Kind::Invalid);
    EXPECT_EQ(DecodeUtf8("\xFF").kind, Utf8Step::Kind::Invalid);
    // The step ends after E7 B5 A6: the length counts these three bytes and leaves out the text
    // behind them.
    const Utf8Step ok = DecodeUtf8("\xE7\xB5\xA6rest");
    EXPECT_EQ(ok.kind, Utf8Step::Kind::CodePoint);
    EXPECT_EQ(ok.codePoint, U'給');
    EXPECT_EQ(ok.length, 3u);
}

TEST(Utf, ToFsPathGivesUtf8Bytes) {
    EXPECT_EQ(ToFsPath(u"/tmp/家計.db").string(), "/tmp/\xE5\xAE\xB6\xE8\xA8\x88.db");
}

} // namespace

} // namespace kinvarlet
