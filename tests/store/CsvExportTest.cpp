// The bytes of the export files, exactly.
#include "store/CsvExport.h"

#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::Hex;
using storetest::Income;
using storetest::ReadBytes;
using storetest::U16;

// "日付,総資産,メモ" and "日付,金額,区分,メモ" in code page 932, each with its CR LF.
const std::string AssetHeaderHex = "93 fa 95 74 2c 91 8d 8e 91 8e 59 2c 83 81 83 82 0d 0a";
// Two bytes for each Japanese character and one for each comma, CR and LF: 21 bytes here. The
// tests compare whole files, so a byte order mark in front of the header would fail them.
const std::string IncomeHeaderHex = "93 fa 95 74 2c 8b e0 8a 7a 2c 8b e6 95 aa 2c 83 81 83 82 0d 0a";

// EXPECT is used because ASSERT returns from a void function only. After a failed write the
// caller's comparison still runs, on whatever bytes the path holds.
std::string WriteAssets(const std::filesystem::path& file, const std::vector<AssetRecord>& list) {
    EXPECT_TRUE(WriteAssetsCsv(file, list));
    return Hex(ReadBytes(file));
}

std::string WriteIncomes(const std::filesystem::path& file, const std::vector<IncomeRecord>& list) {
    EXPECT_TRUE(WriteIncomesCsv(file, list));
    return Hex(ReadBytes(file));
}

// For the parts of an expected line that are plain ASCII, where the source text and code page 932
// have the same bytes: "2," gives "32 2c". The pieces are joined by one space, as Hex separates
// bytes.
std::string AsciiHex(std::string_view text) {
    return Hex(text);
}

class CsvFileTest : public ::testing::Test {
protected:
    // Declared before file, whose initializer calls dir.Path(); members are initialized in this
    // order.
    TempDir dir;
    std::filesystem::path file = dir.Path() / "out.csv";
};

struct AssetLineCase {
    const char* what;
    AssetRecord record;
    std::string lineHex; // without the header, CR LF included
};

TEST_F(CsvFileTest, AssetLines) {
    // The emoji is two UTF-16 units (a surrogate pair) but must give a single 3f between the bytes
    // of its neighbours. In the lone surrogate case the escape ends at D800 because y is no hex
    // digit, so the view holds three units.
    const AssetLineCase cases[] = {
        {"empty memo ends in a comma", Asset(2026, 4, 3, 3250000), AsciiHex("2026/04/03,3250000,\r\n")},
        {"a comma quotes the memo", Asset(2026, 4, 3, 3250000, u"a,b"),
         AsciiHex("2026/04/03,3250000,\"a,b\"\r\n")},
        {"a double quote alone is written bare", Asset(2026, 4, 3, 3250000, u"say \"hi\""),
         AsciiHex("2026/04/03,3250000,say \"hi\"\r\n")},
        {"a line break is written as it is", Asset(2026, 4, 3, 5, u"a\nb"),
         AsciiHex("2026/04/03,5,a\nb\r\n")},
        {"a negative total keeps its sign", Asset(2025, 12, 31, -123456),
         AsciiHex("2025/12/31,-123456,\r\n")},
        {"an emoji becomes one question mark, the rest stays",
         Asset(2026, 4, 3, 1, u"\u65C5\u884C\U0001F600\u4EE3"),
         AsciiHex("2026/04/03,1,") + " 97 b7 8d 73 3f 91 e3 0d 0a"},
        {"a lone surrogate becomes a question mark",
         Asset(2026, 4, 3, 1, std::u16string_view(u"x\xD800y", 3)), AsciiHex("2026/04/03,1,x?y\r\n")},
        {"a wave dash of the code page converts", Asset(2026, 4, 3, 1, u"\uFF5E"),
         AsciiHex("2026/04/03,1,") + " 81 60 0d 0a"},
    };
    // All cases write to the same path, so each one also needs the file before it to be replaced.
    for (const AssetLineCase& c : cases) {
        EXPECT_EQ(WriteAssets(file, {c.record}), AssetHeaderHex + " " + c.lineHex) << c.what;
    }
}

TEST_F(CsvFileTest, EmptyListsGiveTheHeaderAlone) {
    EXPECT_EQ(WriteAssets(file, {}), AssetHeaderHex);
    EXPECT_EQ(WriteIncomes(file, {}), IncomeHeaderHex);
}

TEST_F(CsvFileTest, IncomeLinesNameTheCategory) {
    // Categories 0 and 1 have names of their own; 2, 7 and -1 all come out as 82 bb 82 cc 91 bc,
    // so a number out of range still gives a complete line.
    const std::vector<IncomeRecord> list{
        Income(2026, 4, 25, 250000, 0),
        Income(2026, 4, 20, 30000, 1, u"a,b"),
        Income(2026, 4, 10, 1000, 2),
        Income(2026, 4, 1, 500, 7),
        Income(2026, 3, 1, 9, -1, u"\U0001F600"),
    };
    const std::string expected =
        IncomeHeaderHex + " " + AsciiHex("2026/04/25,250000,") + " 8b 8b 97 5e " + AsciiHex(",\r\n") + " " +
        AsciiHex("2026/04/20,30000,") + " 95 9b 8e fb 93 fc " + AsciiHex(",\"a,b\"\r\n") + " " +
        AsciiHex("2026/04/10,1000,") + " 82 bb 82 cc 91 bc " + AsciiHex(",\r\n") + " " +
        AsciiHex("2026/04/01,500,") + " 82 bb 82 cc 91 bc " + AsciiHex(",\r\n") + " " +
        AsciiHex("2026/03/01,9,") + " 82 bb 82 cc 91 bc " + AsciiHex(",?\r\n");
    EXPECT_EQ(WriteIncomes(file, list), expected);
}

// The reader that a restore uses takes back what the writer wrote.
TEST_F(CsvFileTest, TheAssetExportReadsBackAsTheSameSnapshots) {
    // The memos hold only characters the code page has, since a question mark would not read back
    // as the original. The third record's line break is written without quotes, so it spans two
    // lines of the file and the reader has to join them again. The amounts include both ends of
    // the 64-bit range.
    const std::vector<AssetRecord> list{Asset(2026, 4, 3, 3250000), Asset(2026, 2, 15, -5, u"給料日, 現金"),
                                        Asset(2025, 1, 1, INT64_MIN, u"say \"hi\"\n二行目"),
                                        Asset(2024, 12, 29, INT64_MAX, u"～")};
    ASSERT_TRUE(WriteAssetsCsv(file, list));
    std::vector<AssetRecord> read;
    // Stops here on any other result, so that the lists are compared only after a complete read.
    ASSERT_EQ(ReadAssetExportCsv(U16(file), read), AssetExportReading::Read);
    EXPECT_EQ(read, list);
}

TEST_F(CsvFileTest, ListsAreWrittenInListOrderAndReplaceTheWholeFile) {
    // Were the file overwritten without being cut, the end of this long memo would follow the two
    // short lines below.
    WriteAssets(file, {Asset(2026, 1, 1, 1, u"a long memo that makes the old file longer than the new one")});
    EXPECT_EQ(WriteAssets(file, {Asset(2026, 4, 3, 2), Asset(2026, 4, 1, 3)}),
              AssetHeaderHex + " " + AsciiHex("2026/04/03,2,\r\n2026/04/01,3,\r\n"));
}

TEST_F(CsvFileTest, AnEmptyLineIsJustItsLineEnd) {
    {
        CsvFile csv(file);
        ASSERT_TRUE(csv.IsOpen());
        EXPECT_TRUE(WriteCsvLine(csv, u""));
        EXPECT_TRUE(WriteCsvLine(csv, u"x"));
        // Closing is checked too, because buffered bytes may reach the file only then. The bytes
        // are read after the block, and show that CsvFile adds no header of its own.
        EXPECT_TRUE(csv.Close());
    }
    EXPECT_EQ(ReadBytes(file), "\r\nx\r\n");
}

TEST_F(CsvFileTest, FailuresAreReportedNeverHidden) {
    // Gives the text of a line without its line end; the index is ignored, so every line is the
    // same.
    const auto line = [](size_t) { return std::u16string(u"2026/04/03,1,"); };
    // The folder does not exist: the file cannot be opened.
    EXPECT_FALSE(WriteCsvFile(dir.Path() / "missing" / "out.csv", AssetCsvHeader, 1, line));
    // A folder is not a file.
    EXPECT_FALSE(WriteCsvFile(dir.Path(), AssetCsvHeader, 1, line));
    // A device that is always full: opening works, writing or closing fails.
    if (std::filesystem::exists("/dev/full")) {
        // So little text can wait in a buffer, so the error may first appear on closing. The
        // 100000 lines of the next call, 15 bytes each with CR LF, make about 1.5 MB and should
        // fail while still writing.
        EXPECT_FALSE(WriteCsvFile("/dev/full", AssetCsvHeader, 1, line));
        EXPECT_FALSE(WriteCsvFile("/dev/full", AssetCsvHeader, 100000, line));
    }
}

TEST(CsvExportNames, DefaultNamesFromTheMoment) {
    // Month, hour and second have one digit here, so the name shows the padding: 9:15:05 becomes
    // 091505.
    const LocalTime t{2026, 4, 3, 9, 15, 5};
    EXPECT_EQ(Utf16ToUtf8(DefaultExportName(u"asset_export", t)), "asset_export_20260403_091505.csv");
    EXPECT_EQ(Utf16ToUtf8(DefaultExportName(u"income_export", LocalTime{2025, 12, 31, 23, 59, 59})),
              "income_export_20251231_235959.csv");
}

} // namespace

} // namespace kinvarlet
