/*
 * Checks how the per-user folder is found from environment variables and how config.ini and the
 * files present decide the database path, the legacy CSV path and whether the setting must be
 * written. Most tests are tables of cases run through one body, with the environment redirected
 * for the length of a case. The last tests cover the effects on disk: creating the folder, and
 * writing the setting so that the next resolve reads the same path back.
 */
#include "store/StoragePaths.h"
#include "store/IniFile.h"

#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kinvarlet {

namespace {

using storetest::ReadBytes;
using storetest::ScopedEnv;
using storetest::U16;
using storetest::WriteBytes;

// For the three variables nullopt means removed and "" means set but empty; the cases need both.
struct FolderCase {
    const char* name;
    std::optional<std::string> appData;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::u16string expected;
};

// The case's name in test listings instead of a dump of its bytes.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class AppDataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(AppDataFolderTest, FollowsTheEnvironment) {
    // All three variables are set or removed in each case, so the environment of whoever runs the
    // tests cannot decide the result. The destructors put the old values back.
    ScopedEnv appData("APPDATA", GetParam().appData);
    ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    ScopedEnv home("HOME", GetParam().home);
    EXPECT_EQ(GetAppDataFolder(), GetParam().expected);
    // The file name is appended directly, so the folder must end with its separator.
    EXPECT_EQ(ConfigFilePath(), GetParam().expected + u"config.ini");
}

// APPDATA comes first, then XDG_DATA_HOME, then .local/share under HOME. An empty APPDATA and a
// relative XDG_DATA_HOME are passed over as if unset. The bytes of the variables are taken as
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppDataFolderTest,
    ::testing::Values(FolderCase{"AppDataFirst", "/roaming", "/xdg", "/home/u", u"/roaming/Kinvarlet/"},
                      FolderCase{"XdgWithoutAppData", std::nullopt, "/xdg", "/home/u", u"/xdg/Kinvarlet/"},
                      FolderCase{"HomeLastly", std::nullopt, std::nullopt, "/home/u",
                                 u"/home/u/.local/share/Kinvarlet/"},
                      FolderCase{"EmptyAppDataCountsAsUnset", "", "/xdg", "/home/u", u"/xdg/Kinvarlet/"},
                      FolderCase{"RelativeXdgIsIgnored", std::nullopt, "rel/xdg", "/home/u",
                                 u"/home/u/.local/share/Kinvarlet/"},
                      FolderCase{"Utf8Names", "/\xE5\xAE\xB6", std::nullopt, "/home/u", u"/家/Kinvarlet/"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DirectoryCase {
    std::u16string path;
    std::u16string expected;
};

class DirectoryOfTest : public ::testing::TestWithParam<DirectoryCase> {};

// Slash and backslash both count, whichever comes last, and the separator stays in the result. A
// file name can therefore be appended without a check, even when the result is empty.
TEST_P(DirectoryOfTest, KeepsUpToTheLastSeparator) {
    EXPECT_EQ(DirectoryOf(GetParam().path), GetParam().expected);
}

// In the first case the slash after "a" is not the last separator, so the cut comes after "b\". A
// path that ends in a separator is returned whole, and one without any gives an empty string.
INSTANTIATE_TEST_SUITE_P(Cases, DirectoryOfTest,
                         ::testing::Values(DirectoryCase{u"C:\\a/b\\c.db", u"C:\\a/b\\"},
                                           DirectoryCase{u"/home/u/k.db", u"/home/u/"},
                                           DirectoryCase{u"D:\\Money\\home.CSV", u"D:\\Money\\"},
                                           DirectoryCase{u"/k.db", u"/"}, DirectoryCase{u"/a/b/", u"/a/b/"},
                                           DirectoryCase{u"c.db", u""}, DirectoryCase{u"", u""}));

// "{F}" in a case stands for the per-user folder (with its trailing separator).
struct ResolveCase {
    const char* name;
    std::optional<std::string> config; // config.ini bytes; nothing: no file
    std::vector<std::string> files;    // files to create in the per-user folder first
    std::vector<std::string> folders;  // folders to create in the per-user folder first
    std::u16string databasePath;
    std::u16string legacyCsvPath;
    // True where the database path was chosen by default or derived from a CSV setting, false
    // where the setting is used as it stands.
    bool configNeedsWrite;
};

// The case's name in test listings instead of a dump of its bytes.
void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.name;
}

// Replaces the first marker until none is left, 3 being the marker's length. The search starts at
// the front each time, so a folder that itself contained the marker would keep the loop from
// ending.
std::u16string Expand(std::u16string text, const std::u16string& folder) {
    for (size_t at; (at = text.find(u"{F}")) != std::u16string::npos;) {
        text.replace(at, 3, folder);
    }
    return text;
}

// The same for the bytes of config.ini, which are written before any conversion to UTF-16.
std::string Expand(std::string text, const std::string& folder) {
    for (size_t at; (at = text.find("{F}")) != std::string::npos;) {
        text.replace(at, 3, folder);
    }
    return text;
}

// The string constructor can repeat a single char only; a character of several UTF-8 bytes needs
// this.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

class ResolveStoragePathsTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveStoragePathsTest, DecidesTheThreeSettings) {
    TempAppData appData;
    const auto& c = GetParam();
    const std::u16string folder = U16(appData.UserFolder()) + u"/";
    // Stops the case if the redirection did not take effect, before any files are written.
    ASSERT_EQ(GetAppDataFolder(), folder);
    // Always there, so that in CsvSettingFileGone only the file is missing and not its folder.
    std::filesystem::create_directories(appData.UserFolder() / "money");
    for (const auto& f : c.files) {
        WriteBytes(appData.UserFolder() / f, "2025,10,2,3080000\n");
    }
    for (const auto& d : c.folders) {
        std::filesystem::create_directories(appData.UserFolder() / d);
    }
    // Without a value no config.ini exists at all, which is a different case from an empty
    // setting.
    if (c.config) {
        WriteBytes(appData.UserFolder() / "config.ini",
                   Expand(*c.config, appData.UserFolder().string() + "/"));
    }

    // Stale values must not survive.
    StoragePaths paths{u"stale.db", u"stale.csv", !c.configNeedsWrite};
    ResolveStoragePaths(paths);
    EXPECT_EQ(paths.DatabasePath, Expand(c.databasePath, folder));
    EXPECT_EQ(paths.LegacyCsvPath, Expand(c.legacyCsvPath, folder));
    // The flag started as the opposite of the expected value, so a resolve that left it untouched
    // would fail here.
    EXPECT_EQ(paths.ConfigNeedsWrite, c.configNeedsWrite);
}

// A setting that ends in .csv, in any case, gives kinvarlet.db in the same folder, whether or not
// the CSV still exists; data.csv is considered only when there is no usable setting. Other values
// are taken as the database path, so "csv" without a dot is a plain file name. A drive letter does
// not make a path absolute here, hence the folder in front of "D:\Money". As for length, a slash
// and 258 letters make 259 units and pass; one letter more gives an empty path, and the flag stays
// false so the user's long setting is not overwritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveStoragePathsTest,
    ::testing::Values(
        ResolveCase{"FirstStart", std::nullopt, {}, {}, u"{F}kinvarlet.db", u"", true},
        ResolveCase{"FirstStartWithLegacyFile",
                    std::nullopt,
                    {"data.csv"},
                    {},
                    u"{F}kinvarlet.db",
                    u"{F}data.csv",
                    true},
        ResolveCase{"LegacyNameAsFolderCounts",
                    std::nullopt,
                    {},
                    {"data.csv"},
                    u"{F}kinvarlet.db",
                    u"{F}data.csv",
                    true},
        ResolveCase{"EmptySetting",
                    "[Settings]\nSavePath=\n",
                    {"data.csv"},
                    {},
                    u"{F}kinvarlet.db",
                    u"{F}data.csv",
                    true},
        ResolveCase{"OtherSectionOnly", "[Other]\nSavePath=/x.db\n", {}, {}, u"{F}kinvarlet.db", u"", true},
        ResolveCase{"CsvSettingWithFile",
                    "[Settings]\nSavePath={F}money/home.CSV\n",
                    {"money/home.CSV"},
                    {},
                    u"{F}money/kinvarlet.db",
                    u"{F}money/home.CSV",
                    true},
        ResolveCase{"CsvSettingFileGone",
                    "[Settings]\nSavePath={F}money/home.CSV\n",
                    {},
                    {},
                    u"{F}money/kinvarlet.db",
                    u"",
                    true},
        ResolveCase{"CsvSettingIgnoresDataCsv",
                    "[Settings]\nSavePath={F}money/home.csv\n",
                    {"data.csv"},
                    {},
                    u"{F}money/kinvarlet.db",
                    u"",
                    true},
        ResolveCase{"WindowsCsvSetting",
                    "[Settings]\nSavePath=D:\\Money\\home.CSV\n",
                    {},
                    {},
                    u"{F}D:\\Money\\kinvarlet.db",
                    u"",
                    true},
        ResolveCase{
            "CsvWithoutSeparator", "[Settings]\nSavePath=old.csv\n", {}, {}, u"{F}kinvarlet.db", u"", true},
        ResolveCase{"ExactlyDotCsv", "[Settings]\nSavePath=.csv\n", {}, {}, u"{F}kinvarlet.db", u"", true},
        ResolveCase{"MixedCaseCsv", "[Settings]\nSavePath=/m/a.cSv\n", {}, {}, u"/m/kinvarlet.db", u"", true},
        ResolveCase{"ThreeLettersCsv", "[Settings]\nSavePath=csv\n", {}, {}, u"{F}csv", u"", false},
        ResolveCase{
            "CsvNotAtTheEnd", "[Settings]\nSavePath=/m/a.csv.db\n", {}, {}, u"/m/a.csv.db", u"", false},
        ResolveCase{"DatabaseVerbatim",
                    "[Settings]\nSavePath=E:/data/family.sqlite\n",
                    {"data.csv"},
                    {},
                    u"{F}E:/data/family.sqlite",
                    u"",
                    false},
        // A relative path lies in the per-user folder, wherever the program was started from.
        ResolveCase{"RelativeDatabase", "[Settings]\nSavePath=money/family.db\n", {}, {}, u"{F}money/family.db", u"", false},
        ResolveCase{"AbsoluteAtTheReadLimit", "[Settings]\nSavePath=/" + std::string(258, 'a') + "\n", {}, {},
                    u"/" + std::u16string(258, u'a'), u"", false},
        // Cut short by the read limit: no path at all rather than the cut one.
        ResolveCase{"OverTheReadLimit", "[Settings]\nSavePath=/" + std::string(259, 'a') + "\n", {}, {}, u"", u"",
                    false},
        ResolveCase{"JapaneseOverTheReadLimit",
                    "[Settings]\nSavePath=/" + Repeat("\xE5\xAE\xB6", 259) + "\n", // 260 units, 778 bytes
                    {}, {}, u"", u"", false}),
    [](const auto& info) { return std::string(info.param.name); });

// None of the folders below the temporary one exist, so four levels have to be created, not just
// the last.
TEST(StoragePaths, ResolveCreatesTheWholeFolderChain) {
    TempDir dir;
    const auto base = dir.Path() / "fresh" / "account" / "share";
    ScopedEnv appData("APPDATA", base.string());
    StoragePaths paths;
    ResolveStoragePaths(paths);
    EXPECT_TRUE(std::filesystem::is_directory(base / "Kinvarlet"));
    EXPECT_EQ(paths.DatabasePath, U16(base / "Kinvarlet" / "kinvarlet.db"));
}

TEST(StoragePaths, WriteSavePathSettingNamesTheDatabaseAndKeepsOtherKeys) {
    TempAppData appData;
    std::filesystem::create_directories(appData.UserFolder());
    // The section exists but has no SavePath, so the key must be added to it and Theme must stay
    // in place.
    WriteBytes(appData.UserFolder() / "config.ini", "[Settings]\nTheme=dark\n");
    StoragePaths paths;
    // Only the database path is set, as that is the value to be written; its UTF-16 text must
    // arrive in the file as UTF-8.
    paths.DatabasePath = u"/srv/家計/k.db";
    WriteSavePathSetting(paths);
    EXPECT_EQ(ReadBytes(appData.UserFolder() / "config.ini"),
              "[Settings]\nTheme=dark\nSavePath=/srv/\xE5\xAE\xB6\xE8\xA8\x88/k.db\n");

    // Reads the written setting back: an absolute path returns unchanged and needs no further
    // write.
    StoragePaths again;
    ResolveStoragePaths(again);
    EXPECT_EQ(again.DatabasePath, u"/srv/家計/k.db");
    EXPECT_FALSE(again.ConfigNeedsWrite);
}

} // namespace

} // namespace kinvarlet
