#include "panels/settings/SettingsDialogs.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupNameTest,
    ::testing::Values(BackupNameCase{{2024, 3, 5, 23, 59, 59}, "kinvarlet_backup_20240305.db"},
                      BackupNameCase{{2026, 12, 31, 0, 0, 0}, "kinvarlet_backup_20261231.db"},
                      BackupNameCase{{987, 1, 1, 12, 0, 0}, "kinvarlet_backup_09870101.db"}));

TEST(SettingsDialogs, ChangeOfLocationProposesTheCurrentFile) {
    const FileDialogRequest r = ChangeLocationRequest(nullptr, QStringLiteral("/home/a/家計/kinvarlet.db"));
    EXPECT_EQ(r.title, QStringLiteral("保存場所を選択"));
    EXPECT_EQ(r.defaultName, QStringLiteral("/home/a/家計/kinvarlet.db"));
    EXPECT_EQ(r.filters, (QList<FileFilter>{DatabaseFiles, AllFiles}));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("db"));
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(r.pathMustExist);
    EXPECT_FALSE(r.fileMustExist);
}

TEST(SettingsDialogs, BackupProposesABareNameForToday) {
    const FileDialogRequest r = BackupRequest(nullptr, LocalTime{2024, 3, 5, 9, 0, 0});
    EXPECT_EQ(r.title, QStringLiteral("バックアップ先を選択"));
    EXPECT_EQ(r.defaultName, QStringLiteral("kinvarlet_backup_20240305.db"));
    EXPECT_EQ(r.filters, (QList<FileFilter>{DatabaseFiles, AllFiles}));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("db"));
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(r.pathMustExist);
}

TEST(SettingsDialogs, RestoreOpensAnExistingDatabaseOrCsvFile) {
    const FileDialogRequest r = RestoreRequest(nullptr);
    EXPECT_EQ(r.title, QStringLiteral("復元元のファイルを選択"));
    EXPECT_TRUE(r.defaultName.isEmpty());
    EXPECT_EQ(r.filters, (QList<FileFilter>{DatabaseFiles, CsvFiles, AllFiles}));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("db"));
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_TRUE(r.pathMustExist);
    EXPECT_FALSE(r.overwritePrompt);
}

} // namespace

} // namespace kinvarlet
