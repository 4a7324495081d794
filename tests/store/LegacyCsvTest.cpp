/*
 * Runs ImportLegacyCsv over files kept with the tests, over byte strings written to a temporary
 * folder, and over paths that cannot be opened, comparing the whole resulting list each time. The
 * two table-driven suites share one shape: a case gives the input and the expected records, and
 * the test body reads the file and compares. The cases pin down which lines are dropped, how
 * numbers and memos are read, which encodings are recognised, and how long lines fall into pieces
 * of at most 511 UTF-16 units.
 */
#include "store/LegacyCsv.h"

#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

#include <climits>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::U16;
using storetest::WriteBytes;
using namespace std::string_literals;

const std::filesystem::path Fixtures = std::filesystem::path(KINVARLET_TEST_DATA_DIR) / "legacy";

struct FixtureCase {
    const char* file;
    std::vector<AssetRecord> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the file name for a case,
// in place of a dump of the object's bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class LegacyFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(LegacyFixtureTest, ReadsTheExpectedRecords) {
    std::vector<AssetRecord> list;
    ASSERT_TRUE(ImportLegacyCsv(U16(Fixtures / GetParam().file), list));
    EXPECT_EQ(list, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LegacyFixtureTest,
    ::testing::Values(
        // A header line, a quoted memo with commas, quotes kept inside, invalid dates and an empty
        // line skipped.
        FixtureCase{"quoted-memo.csv",
                    {Asset(2025, 10, 2, 3080000, u"給料, 賞与"), Asset(2025, 10, 3, 3100000),
                     Asset(2025, 2, 31, 5, u"2月31日"), Asset(2025, 1, 1, -7),
                     Asset(2025, 1, 2, 0, u"say \"hi\""), Asset(2025, 1, 3, 9, u"in \"quotes\"\", too")}},
        // UTF-8 byte-order mark right before the first year, CR LF line ends.
        FixtureCase{"bom-crlf.csv", {Asset(2026, 4, 3, 3250000), Asset(2026, 2, 15, 3165000, u"給料日")}},
        // UTF-16LE byte-order mark: the whole file is UTF-16LE.
        FixtureCase{"utf16le.csv",
                    {Asset(2026, 1, 10, 3200000, u"現金, 預金"), Asset(2025, 10, 2, 3080000, u"\U0001F600")}},
        // Bytes that are not UTF-8 end the reading; what came before stays.
        FixtureCase{"invalid-utf8.csv", {Asset(2025, 1, 1, 100, u"前"), Asset(2025, 1, 2, 200)}}),
    [](const auto& info) {
        std::string name = info.param.file;
        for (char& c : name) {
            // Test names may hold only letters, digits and underscores, so bom-crlf.csv becomes
            // bom_crlf_csv. The cast matters because isalnum is undefined for a negative char.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

struct BytesCase {
    const char* name;
    // A std::string with its own length, so a case can hold zero bytes; such cases are written
    // with the s suffix, as a plain literal would end at the first zero.
    std::string bytes;
    std::vector<AssetRecord> expected;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.name;
}

class LegacyBytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(LegacyBytesTest, ReadsTheExpectedRecords) {
    TempDir dir;
    const auto file = dir.Path() / "data.csv";
    WriteBytes(file, GetParam().bytes);
    std::vector<AssetRecord> list;
    // True is expected even where no record is: the result tells that the file could be opened,
    // not that it held anything usable.
    ASSERT_TRUE(ImportLegacyCsv(U16(file), list));
    EXPECT_EQ(list, GetParam().expected);
}

// A line of exactly `units` UTF-16 units before its line end, starting with a valid record.
std::string LineOf(size_t units, const std::string& start = "2025,1,2,3,") {
    // Units must not be less than the size of start, or the unsigned subtraction wraps. The
    // default start has 11 units, so LineOf(510) adds 499 and fills a 511-unit piece together with
    // its line end; LineOf(511) fills the piece alone, and the line end behind it reads as an
    // empty line.
    return start + std::string(units - start.size(), 'x');
}

std::string Utf16Le(std::u16string_view text) {
    std::string out = "\xFF\xFE";
    for (char16_t u : text) {
        // Low byte first: u'2' (0x0032) becomes the bytes 32 00.
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

const std::u16string Memo63(63, u'x');

// Text holding lone surrogates, which a literal cannot: '<' stands for a high half, '>' for a
// low one.
std::u16string WithHalves(std::u16string text) {
    for (char16_t& u : text) {
        // The text <<> becomes D83D D83D DE00: the first half stays alone and reads as U+FFFD,
        // while the other two form the pair for U+1F600.
        u = u == u'<' ? char16_t{0xD83D} : u == u'>' ? char16_t{0xDE00} : u;
    }
    return text;
}

// Some results are easy to misread. Month 4294967297 is 2^32 + 1, which would wrap to a valid 1;
// clamped, it is out of range and the line is dropped. An amount too large for 64 bits is clamped
// and its line kept. In the pair-boundary cases 502 spaces and the 8 units of 1,1,1,0, make 510,
// so an emoji of two units would end at 512; the piece stops before it, the memo stays empty, and
// the emoji's own piece has too few fields for a record.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyBytesTest,
    ::testing::Values(
        BytesCase{"Empty", "", {}}, BytesCase{"OnlyABom", "\xEF\xBB\xBF", {}},
        BytesCase{"OnlyLineEnds", "\n\r\n\r\r\n\n", {}},
        BytesCase{"NoLineEndAtTheEnd", "2025,10,2,3080000", {Asset(2025, 10, 2, 3080000)}},
        BytesCase{"FewerThanFourFields", "2025,10,2\n2025,10\n2025\n", {}},
        BytesCase{"EmptyAmountReadsZero", "2025,10,2,\n", {Asset(2025, 10, 2, 0)}},
        BytesCase{"EmptyMemoField", "2025,10,2,1,\n", {Asset(2025, 10, 2, 1)}},
        BytesCase{"LoneQuoteMemo", "2025,10,2,1,\"\n", {Asset(2025, 10, 2, 1)}},
        BytesCase{"ClosingQuoteOnly", "2025,10,2,1,abc\"\n", {Asset(2025, 10, 2, 1, u"abc\"")}},
        BytesCase{"InvalidDates",
                  "2025,13,2,1\n0,1,1,1\n2025,0,1,1\n2025,1,0,1\n2025,1,32,1\n-5,1,1,1\n2025,12,31,1\n",
                  {Asset(2025, 12, 31, 1)}},
        BytesCase{"NumbersReadLikeTheCLibrary",
                  " 2025, +10,\t2, -3080000\n2024x,7y,3z,12abc,m\n",
                  {Asset(2025, 10, 2, -3080000), Asset(2024, 7, 3, 12, u"m")}},
        BytesCase{"NoDigitsReadZero", "+,1,1,1\n-,1,1,1\n", {}},
        BytesCase{"OverflowClampsInsteadOfWrapping",
                  "99999999999,1,1,1\n2025,4294967297,1,1\n2025,1,1,99999999999999999999\n"
                  "2025,1,1,-99999999999999999999\n2025,1,1,-9223372036854775808\n",
                  {Asset(INT32_MAX, 1, 1, 1), Asset(2025, 1, 1, INT64_MAX), Asset(2025, 1, 1, INT64_MIN),
                   Asset(2025, 1, 1, INT64_MIN)}},
        BytesCase{
            "MemoCutTo63Units", "2025,1,1,1," + std::string(100, 'x') + "\n", {Asset(2025, 1, 1, 1, Memo63)}},
        BytesCase{"CarriageReturnsInsideAndAtTheEnd",
                  "2025,1,1,1,a\rb\n2025,1,2,2,m\r\r\n2025,1,3,3,z\r",
                  {Asset(2025, 1, 1, 1, u"a\rb"), Asset(2025, 1, 2, 2, u"m"), Asset(2025, 1, 3, 3, u"z")}},
        BytesCase{
            "ZeroUnitEndsTheLine", "2025,1,1,1,ab\0cd\n\0 2025,1,2,2\n"s, {Asset(2025, 1, 1, 1, u"ab")}},
        BytesCase{"TruncatedSequenceAtTheEnd", "2025,1,1,1\n2025,1,2,2,\xE7\xB5", {Asset(2025, 1, 1, 1)}},
        BytesCase{"Utf16BigEndianIsNotUtf8",
                  "\xFE\xFF"s + "\0"
                                "2\0"
                                "0\0"
                                "2\0"
                                "5\0"
                                ",\n"s,
                  {}},
        BytesCase{"Utf16LeLoneCrAndOddByte",
                  Utf16Le(u"2025,1,1,1,a\rb\r\n2025,1,2,2") + "\x41",
                  {Asset(2025, 1, 1, 1, u"a\rb"), Asset(2025, 1, 2, 2)}},
        BytesCase{"Utf16LeLoneSurrogatesBecomeReplacementCharacters",
                  Utf16Le(WithHalves(u"2025,1,1,1,a<b\n2025,1,2,2,>c\n2025,1,3,3,<<>\n2025,1,4,4,<")),
                  {Asset(2025, 1, 1, 1, u"a\uFFFDb"), Asset(2025, 1, 2, 2, u"\uFFFDc"),
                   Asset(2025, 1, 3, 3, u"\uFFFD\U0001F600"), Asset(2025, 1, 4, 4, u"\uFFFD")}},
        // Lines are read in pieces of at most 511 units, line end included.
        BytesCase{"PairIsNotSplitAtAPieceBoundary",
                  std::string(502, ' ') + "1,1,1,0,\xF0\x9F\x98\x80\n2024,1,1,1\n",
                  {Asset(1, 1, 1, 0), Asset(2024, 1, 1, 1)}},
        BytesCase{"Utf16LePairIsNotSplitAtAPieceBoundary",
                  Utf16Le(std::u16string(502, u' ') + u"1,1,1,0,\U0001F600\n2024,1,1,1\n"),
                  {Asset(1, 1, 1, 0), Asset(2024, 1, 1, 1)}},
        BytesCase{"LineOf510UnitsIsOnePiece",
                  LineOf(510) + "\n2024,1,1,1\n",
                  {Asset(2025, 1, 2, 3, Memo63), Asset(2024, 1, 1, 1)}},
        BytesCase{"LineOf511UnitsLeavesItsLineEndAlone",
                  LineOf(511) + "\n2024,1,1,1\n",
                  {Asset(2025, 1, 2, 3, Memo63), Asset(2024, 1, 1, 1)}},
        BytesCase{"ContinuationPieceIsALineOfItsOwn",
                  LineOf(511) + "2024,5,6,7,tail\n2023,1,1,1\n",
                  {Asset(2025, 1, 2, 3, Memo63), Asset(2024, 5, 6, 7, u"tail"), Asset(2023, 1, 1, 1)}},
        BytesCase{"InvalidBytesInALaterPieceKeepTheFirst",
                  LineOf(600) + "\xFF" + "\n2023,1,1,1\n",
                  {Asset(2025, 1, 2, 3, Memo63)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyCsv, PiecesCountUtf16UnitsNotBytes) {
    // 500 three-byte characters after an 11-unit start: the first piece ends after 511 units
    // (1511 bytes), so the record behind them is a piece of its own.
    std::string bytes = "2025,1,2,3,";
    for (int i = 0; i < 500; ++i) {
        bytes += "\xE3\x81\x82"; // あ
    }
    bytes += "2024,5,6,7\n";
    TempDir dir;
    WriteBytes(dir.Path() / "data.csv", bytes);
    std::vector<AssetRecord> list;
    ASSERT_TRUE(ImportLegacyCsv(U16(dir.Path() / "data.csv"), list));
    // Of the 500 characters in the first piece the memo keeps 63; the others are dropped, not
    // carried into the next record.
    EXPECT_EQ(list, (std::vector<AssetRecord>{Asset(2025, 1, 2, 3, std::u16string(63, u'あ')),
                                              Asset(2024, 5, 6, 7)}));
}

TEST(LegacyCsv, AppendsToTheListWithoutSortingIt) {
    TempDir dir;
    // Oldest first, the reverse of the order the ledger keeps, so a sort on import would show.
    WriteBytes(dir.Path() / "data.csv", "2020,1,1,1\n2026,1,1,2\n");
    std::vector<AssetRecord> list{Asset(2000, 1, 1, 0)};
    ASSERT_TRUE(ImportLegacyCsv(U16(dir.Path() / "data.csv"), list));
    EXPECT_EQ(list,
              (std::vector<AssetRecord>{Asset(2000, 1, 1, 0), Asset(2020, 1, 1, 1), Asset(2026, 1, 1, 2)}));
}

TEST(LegacyCsv, FileThatCannotBeOpenedIsFalseAndChangesNothing) {
    TempDir dir;
    const std::vector<AssetRecord> before{Asset(2000, 1, 1, 0)};
    // The second path exists but is a folder, which must fail just as a missing file does.
    for (const auto& path : {dir.Path() / "missing.csv", dir.Path()}) {
        std::vector<AssetRecord> list = before;
        EXPECT_FALSE(ImportLegacyCsv(U16(path), list)) << path;
        EXPECT_EQ(list, before);
    }
}

} // namespace

} // namespace kinvarlet
