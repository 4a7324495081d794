/*
 * Checks reading and writing of single values in config.ini, byte for byte. Tables of cases supply
 * the file's contents, and each case runs against a real file in its own temporary folder. Reading
 * is tolerant about case, blanks, quotes, line ends and a BOM, while writing has to change one
 * line and leave the rest alone. Writes that are refused or fail must leave the earlier file as it
 * was, since it tells the program where the database is.
 */
#include "store/IniFile.h"

#include "OpenStore.h"
#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace kinvarlet {

namespace {

using storetest::FolderNames;
using storetest::ReadBytes;
using storetest::U16;
using storetest::WriteBytes;

// The name is also used as the suffix of the test's name, where GoogleTest accepts no spaces or
// punctuation.
struct ReadCase {
    const char* name;
    std::string file; // bytes of config.ini
    std::u16string expected;
};

// The case's name in test listings instead of a dump of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsSavePath) {
    TempDir dir;
    const auto file = dir.Path() / "config.ini";
    WriteBytes(file, GetParam().file);
    EXPECT_EQ(ReadIniValue(U16(file), u"Settings", u"SavePath").text, GetParam().expected);
}

// Longer than the 259 units that a read returns, so that the last case below has something to cut.
const std::string LongValue(300, 'x');

// Where a section or key occurs twice, the first one wins, so /two.db and /three.db are ignored. A
// key counts only inside its own section, and a line starting with a semicolon is no key at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"Plain", "[Settings]\nSavePath=/data/k.db\n", u"/data/k.db"},
        ReadCase{"NamesIgnoreCase", "[settings]\nSAVEPATH=/data/k.db\n", u"/data/k.db"},
        ReadCase{"BlanksAroundEverything", "  [ Settings ]  \n  SavePath  =   /a b/k.db   \n", u"/a b/k.db"},
        ReadCase{"EnclosingQuotesDropped", "[Settings]\nSavePath=\"/a b/k.db\"\n", u"/a b/k.db"},
        ReadCase{"CrLfAndBom", "\xEF\xBB\xBF[Settings]\r\nSavePath=/k.db\r\n", u"/k.db"},
        ReadCase{"Utf8Value", "[Settings]\nSavePath=/\xE5\xAE\xB6\xE8\xA8\x88/k.db\n", u"/家計/k.db"},
        ReadCase{"KeyInAnotherSection", "[Other]\nSavePath=/x.db\n[Settings]\nName=1\n", u""},
        ReadCase{"FirstSectionAndKeyWin",
                 "[Settings]\nSavePath=/one.db\nSavePath=/two.db\n[Settings]\nSavePath=/three.db\n",
                 u"/one.db"},
        ReadCase{"CommentedOut", "[Settings]\n;SavePath=/x.db\n", u""},
        ReadCase{"NoSection", "SavePath=/x.db\n", u""},
        ReadCase{"EmptyValue", "[Settings]\nSavePath=\n", u""}, ReadCase{"EmptyFile", "", u""},
        ReadCase{"CutTo259Units", "[Settings]\nSavePath=" + LongValue + "\n", std::u16string(259, u'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFile, MissingFileReadsEmpty) {
    TempDir dir;
    EXPECT_EQ(ReadIniValue(U16(dir.Path() / "none.ini"), u"Settings", u"SavePath").text, u"");
}

// File contents before and after the same write. The comparison is exact, so stray blank lines or
// changed line ends fail the case.
struct WriteCase {
    const char* name;
    std::optional<std::string> before; // nothing: no file yet
    std::string after;
};

// The case's name in test listings instead of a dump of its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, SetsTheKeyAndKeepsEverythingElse) {
    TempDir dir;
    const auto file = dir.Path() / "config.ini";
    if (GetParam().before) {
        WriteBytes(file, *GetParam().before);
    }
    ASSERT_TRUE(WriteIniString(U16(file), u"Settings", u"SavePath", u"/新しい/k.db"));
    EXPECT_EQ(ReadBytes(file), GetParam().after);
    EXPECT_EQ(ReadIniValue(U16(file), u"Settings", u"SavePath").text, u"/新しい/k.db");
    // The writer works through a temporary file of this name, which must be gone after a
    // successful write.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "config.ini.tmp"));
}

// The UTF-8 bytes of the same path that the test passes as UTF-16.
const std::string NewValue = "/\xE6\x96\xB0\xE3\x81\x97\xE3\x81\x84/k.db";

// Section and key are found without regard to case. The header stays "[settings]", while the key's
// line is written anew with the caller's spelling. A new key goes right after X=2, ahead of the
// blank line, so it stays visibly in its section. When the last line has no line end, one is added
// before the new section, or the header would stick to A=1. Added lines use the line end the file
// already has.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(WriteCase{"NewFile", std::nullopt, "[Settings]\nSavePath=" + NewValue + "\n"},
                      WriteCase{"ReplacesValueInPlace",
                                "; mine\n[Other]\nA=1\n[settings]\nX=2\nsavepath=/old.db\nY=3\n",
                                "; mine\n[Other]\nA=1\n[settings]\nX=2\nSavePath=" + NewValue + "\nY=3\n"},
                      WriteCase{"AddsKeyAfterTheSectionsLastEntry", "[Settings]\nX=2\n\n[Other]\nA=1\n",
                                "[Settings]\nX=2\nSavePath=" + NewValue + "\n\n[Other]\nA=1\n"},
                      WriteCase{"AddsSectionAtTheEnd", "[Other]\nA=1",
                                "[Other]\nA=1\n\n[Settings]\nSavePath=" + NewValue + "\n"},
                      WriteCase{"KeepsCrLfAndBom", "\xEF\xBB\xBF[Settings]\r\nSavePath=/old.db\r\n",
                                "\xEF\xBB\xBF[Settings]\r\nSavePath=" + NewValue + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFile, RefusesLineBreaksThatWouldAddLines) {
    TempDir dir;
    const auto file = dir.Path() / "config.ini";
    WriteBytes(file, "[Settings]\nSavePath=/old.db\n");
    // Written as it is, this value would end its line and start a section of its own.
    EXPECT_FALSE(WriteIniString(U16(file), u"Settings", u"SavePath", u"/x.db\n[Evil]\nA=1"));
    EXPECT_FALSE(WriteIniString(U16(file), u"Settings", u"SavePath", u"/x.db\r"));
    EXPECT_EQ(ReadBytes(file), "[Settings]\nSavePath=/old.db\n");
}

struct RefusedName {
    const char* name;
    std::u16string section;
    std::u16string key;
};

class IniRefusedNameTest : public ::testing::TestWithParam<RefusedName> {};

// Each name would make its line read as another key, a section header or a comment, which could
// hide or change the keys after it; the file stays as it was.
TEST_P(IniRefusedNameTest, LeavesTheFileAsItWas) {
    TempDir dir;
    const auto file = dir.Path() / "config.ini";
    const std::string before = "[Settings]\nSavePath=/old.db\n\n[Other]\nA=1\n";
    WriteBytes(file, before);
    // The value ends in a bracket on purpose: with the key "[Other" the written line would be
    // "[Other=/x.db]", a complete section header.
    EXPECT_FALSE(WriteIniString(U16(file), GetParam().section, GetParam().key, u"/x.db]"));
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(ReadIniValue(U16(file), u"Settings", u"SavePath").text, u"/old.db");
    EXPECT_EQ(ReadIniValue(U16(file), u"Other", u"A").text, u"1");
}

// Blanks around names are dropped when reading, so " SavePath" would come back as SavePath and
// stand in for the real key. Likewise "SavePath=x" would read as SavePath with a value starting
// with x.
INSTANTIATE_TEST_SUITE_P(
    IniFile, IniRefusedNameTest,
    ::testing::Values(RefusedName{"KeyWithEquals", u"Settings", u"SavePath=x"},
                      RefusedName{"KeyWithLeadingBlank", u"Settings", u" SavePath"},
                      RefusedName{"KeyWithTrailingTab", u"Settings", u"SavePath\t"},
                      RefusedName{"KeyLikeASection", u"Settings", u"[Other"},
                      RefusedName{"KeyLikeAComment", u"Settings", u";SavePath"},
                      RefusedName{"KeyLikeAHashComment", u"Settings", u"#A"},
                      RefusedName{"SectionWithBracket", u"Other]x", u"A"},
                      RefusedName{"SectionWithBlank", u" Other", u"A"}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk shows only when the buffered bytes are written out at the close: the write fails,
// config.ini keeps its bytes and no temporary file is left beside it.
TEST(IniFile, WriteOntoAFullDiskFailsAndLeavesTheFileAsItWas) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    }
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "config.ini";
    const std::string before = "[Settings]\nSavePath=/old.db\n";
    WriteBytes(file, before);
    // The link has the name of the writer's temporary file, so its bytes go to /dev/full, where
    // writing fails for lack of space.
    std::filesystem::create_symlink("/dev/full", dir.Path() / "config.ini.tmp");

    EXPECT_FALSE(WriteIniString(U16(file), u"Settings", u"SavePath", u"/new.db"));
    // This check is fatal because reading a link to /dev/full would return zeros without end, so
    // ReadBytes must not be reached.
    ASSERT_FALSE(std::filesystem::is_symlink(file)) << "the failed file was renamed over config.ini";
    EXPECT_EQ(ReadBytes(file), before);
    // The planted link has to be gone too: a failed write clears away its temporary file.
    EXPECT_EQ(FolderNames(dir.Path()), std::set<std::string>{"config.ini"});
}

// The writer does not create the folder, so the caller must have made it beforehand.
TEST(IniFile, WriteIntoMissingFolderFails) {
    TempDir dir;
    EXPECT_FALSE(
        WriteIniString(U16(dir.Path() / "missing" / "config.ini"), u"Settings", u"SavePath", u"/x.db"));
}

} // namespace

} // namespace kinvarlet
