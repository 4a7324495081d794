/*
 * Checks the file dialog requests that the settings commands build, as plain values and without
 * opening a dialog. One suite covers the dated name proposed for a backup; the other runs each
 * request builder and compares title, proposed name, filters and flags. Both pass fixed times, so
 * the results do not depend on the day of the run.
 */
#include "panels/settings/SettingsDialogs.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// The filters are compared as ordered lists, so their sequence in each case matters as well.
const FileFilter DatabaseFiles{QStringLiteral("Kinvarlet データベース (*.db)"), QStringLiteral("*.db")};
const FileFilter CsvFiles{QStringLiteral("旧形式の CSV (*.csv)"), QStringLiteral("*.csv")};
const FileFilter AllFiles{QStringLiteral("すべてのファイル (*.*)"), QStringLiteral("*.*")};

struct BackupNameCase {
    LocalTime now;
    const char* name;
};

class BackupNameTest : public ::testing::TestWithParam<BackupNameCase> {};

TEST_P(BackupNameTest, NamesTheFileAfterTheDay) {
    EXPECT_EQ(ProposedBackupName(GetParam().now), QString::fromUtf8(GetParam().name));
}

// The first and last second of a day must not shift the date, and short numbers are padded with
// zeros: year 987, month 1, day 1 give 09870101.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupNameTest,
    ::testing::Values(BackupNameCase{{2024, 3, 5, 23, 59, 59}, "kinvarlet_backup_20240305.db"},
                      BackupNameCase{{2026, 12, 31, 0, 0, 0}, "kinvarlet_backup_20261231.db"},
                      BackupNameCase{{987, 1, 1, 12, 0, 0}, "kinvarlet_backup_09870101.db"}));

// Each command's file dialog: what it asks for, what it proposes and what it lets the user pick.
struct RequestCase {
    const char* name;
    // A plain function pointer; the lambdas below capture nothing and therefore convert to it.
    FileDialogRequest (*make)();
    QString title;
    // Either a full path or a bare name; empty when nothing is proposed.
    QString defaultName;
    QList<FileFilter> filters;
    bool overwritePrompt;
    bool fileMustExist;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SettingsRequestTest, AsksForTheRightFile) {
    const RequestCase& c = GetParam();
    const FileDialogRequest r = c.make();
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.defaultName, c.defaultName);
    EXPECT_EQ(r.filters, c.filters);
    // The same for all three, the restore included, so it is no field of the case.
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("db"));
    EXPECT_EQ(r.overwritePrompt, c.overwritePrompt);
    EXPECT_TRUE(r.pathMustExist);
    EXPECT_EQ(r.fileMustExist, c.fileMustExist);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SettingsRequestTest,
    ::testing::Values(
        // The move proposes the file in use, where it is.
        RequestCase{"ChangeOfLocation",
                    [] { return ChangeLocationRequest(nullptr, QStringLiteral("/home/a/家計/kinvarlet.db")); },
                    QStringLiteral("保存場所を選択"), QStringLiteral("/home/a/家計/kinvarlet.db"),
                    {DatabaseFiles, AllFiles}, true, false},
        // A backup proposes a bare name for the day.
        RequestCase{"Backup", [] { return BackupRequest(nullptr, LocalTime{2024, 3, 5, 9, 0, 0}); },
                    QStringLiteral("バックアップ先を選択"), QStringLiteral("kinvarlet_backup_20240305.db"),
                    {DatabaseFiles, AllFiles}, true, false},
        // A restore opens a database or an old CSV file that exists.
        RequestCase{"Restore", [] { return RestoreRequest(nullptr); }, QStringLiteral("復元元のファイルを選択"),
                    QString(), {DatabaseFiles, CsvFiles, AllFiles}, false, true}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
