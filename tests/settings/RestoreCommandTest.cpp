/*
 * Drives the panel's restore command from the file dialog to the final message. A database file
 * brings back both lists and a CSV file only the assets, and each kind has its own confirmation
 * question. Every test queues the chosen file first and the answer second, calls Restore, then
 * checks messages, memory and file. The refused cases build an unusable file from the fixture's
 * data and expect an error with the current file unchanged byte for byte. Backups are made through
 * BackupData while the store is open.
 */
#include "SettingsTestSupport.h"

#include "store/Backup.h"
#include "store/StoragePaths.h"

#include <functional>

namespace kinvarlet {

namespace {

using namespace settingstest;
using storetest::Asset;
using storetest::HoldsBytes;
using storetest::Income;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WriteBytes;

class RestoreCommandTest : public SettingsPanelTest {
public:
    // Compared before and after a restore, which must bring back data without changing where the
    // database lives.
    std::filesystem::path ConfigFile() const { return pc.appData.UserFolder() / "config.ini"; }

    // A backup of the current data, then changed by the statements.
    std::filesystem::path Altered(const char* name, const std::string& sql) {
        // The backup starts out as a valid copy of the current data, so the statements are the one
        // thing that can make it unacceptable. They run on a connection of their own, and the
        // temporary is gone at the end of that statement, before the path is handed to the panel.
        const auto path = Folder() / name;
        EXPECT_TRUE(BackupData(pc.store, U16(path)));
        storetest::OtherConnection(path).Exec(sql);
        return path;
    }
};

// The dialog opens among the safety copies, the way back after a mistake, until the user chooses a
// file elsewhere; it opens where the last dialog was while there is no copy folder.
TEST_F(RestoreCommandTest, DialogOpensAmongTheSafetyCopiesUntilAnotherFolderIsChosen) {
    // The index counts every file dialog since the test began, cancelled ones included, so each
    // Restore below moves it on by one. at() throws if a dialog was not opened, which fails the
    // test.
    const auto folderOfCall = [&](size_t i) { return pc.dialogs.FileDialogs().at(i).request.folder; };
    // Removed so that the first call meets the state without a copy folder, whatever the fixture's
    // start left there.
    std::filesystem::remove_all(pc.appData.UserFolder() / "backups");
    panel.Restore(); // cancelled
    EXPECT_EQ(folderOfCall(0), QString()) << "no copy folder yet";

    std::filesystem::create_directories(pc.appData.UserFolder() / "backups");
    const QString copies = QString::fromStdU16String(SafetyCopyFolder());
    panel.Restore();
    EXPECT_EQ(folderOfCall(1), copies);

    const auto backup = Folder() / "kinvarlet_backup_20260415.db";
    ASSERT_TRUE(BackupData(pc.store, U16(backup)));
    pc.dialogs.QueueFileName(QPath(backup));
    // The No stops the restore but not the remembering: the next dialog already opens in the
    // folder of this file.
    pc.dialogs.QueueAnswer(MessageAnswer::No); // chosen, then not restored
    panel.Restore();
    EXPECT_EQ(folderOfCall(2), copies);
    panel.Restore();
    EXPECT_EQ(folderOfCall(3), QPath(Folder())) << "the folder chosen last in this dialog";
}

TEST_F(RestoreCommandTest, BackupMadeEarlierComesBack) {
    const auto backup = Folder() / "kinvarlet_backup_20260415.db";
    ASSERT_TRUE(BackupData(pc.store, U16(backup)));
    // Memory and file are both moved away from the backup's contents; otherwise a restore that did
    // nothing would pass the comparisons further down.
    pc.store.ledger.AssetList = {Asset(2030, 1, 1, 1)};
    pc.store.ledger.IncomeList.clear();
    ASSERT_TRUE(SaveAssets(pc.store));
    ASSERT_TRUE(SaveIncomes(pc.store));
    // Taken after the saves, so a later difference could come from the restore alone.
    const std::string configBefore = ReadBytes(ConfigFile());

    pc.dialogs.QueueFileName(QPath(backup));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();

    ASSERT_EQ(pc.dialogs.FileDialogs().size(), 1u);
    EXPECT_EQ(pc.dialogs.FileDialogs()[0].kind, FileDialogKind::Open);
    EXPECT_EQ(pc.dialogs.FileDialogs()[0].request.title, u"復元元のファイルを選択"_s);
    EXPECT_EQ(pc.dialogs.FileDialogs()[0].request.owner, &panel);
    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmDatabaseRestore), Info(DoneWithCopy(u"復元が完了しました。"_s, u"kinvarlet_before-restore_20260415_103000.db"_s))});
    EXPECT_EQ(pc.store.ledger.AssetList, assetsBefore);
    EXPECT_EQ(pc.store.ledger.IncomeList, incomesBefore);
    const auto current = ReadLists(file);
    EXPECT_EQ(current.assets, assetsBefore);
    EXPECT_EQ(current.incomes, incomesBefore);
    EXPECT_EQ(calls, EndedAndRefreshed);
    // The contents are replaced in the file already in use; the store does not switch over to the
    // backup's path.
    EXPECT_EQ(pc.store.paths.DatabasePath, U16(file));
    EXPECT_EQ(ReadBytes(ConfigFile()), configBefore);
    EXPECT_EQ(ShownPath(), AsShown(file)) << "the path shown is unchanged";
}

// A chosen file that must be refused: the message, and the current data byte for byte.
struct RefusedCase {
    const char* name;
    // A function and not a path, because the file can be made only once the fixture has its folder
    // and an open store. It receives the running test, whose public members it uses.
    std::function<std::filesystem::path(RestoreCommandTest&)> chosen;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoreRefusedTest : public RestoreCommandTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RestoreRefusedTest, SaysSoAndTouchesNothing) {
    // The file is built before fileBefore is read, so whatever the building does to the current
    // file is not blamed on the restore.
    const std::filesystem::path chosen = GetParam().chosen(*this);
    const std::string fileBefore = ReadBytes(file);
    pc.dialogs.QueueFileName(QPath(chosen));
    // The question is asked even for a file that will be refused, so a Yes is needed to reach the
    // refusal.
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();
    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmDatabaseRestore), Error(ReadFailed)});
    ExpectNothingChanged(fileBefore);
    // A failed restore must leave the store usable, not just the file intact; a save goes through
    // the same connection and would show a closed or locked one.
    EXPECT_TRUE(SaveAssets(pc.store)) << "the connection still works";
}

std::filesystem::path Written(RestoreCommandTest& t, const char* name, const std::string& bytes) {
    const auto path = t.Folder() / name;
    WriteBytes(path, bytes);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreRefusedTest,
    ::testing::Values(
        RefusedCase{"CurrentFile", [](RestoreCommandTest& t) { return t.file; }},
        RefusedCase{"CurrentFileThroughALink",
                    [](RestoreCommandTest& t) {
                        // The link has another name but leads to the same file, so a comparison of
                        // path text would miss it. The next case does the same with a "." in the
                        // path.
                        const auto link = t.Folder() / "link.db";
                        std::filesystem::create_symlink(t.file, link);
                        return link;
                    }},
        RefusedCase{"CurrentFileSpelledAnotherWay",
                    [](RestoreCommandTest& t) { return t.file.parent_path() / "." / t.file.filename(); }},
        RefusedCase{"TextFile",
                    [](RestoreCommandTest& t) { return Written(t, "notes.db", "2025,10,2,3080000\n"); }},
        RefusedCase{"EmptyFile", [](RestoreCommandTest& t) { return Written(t, "empty.db", ""); }},
        RefusedCase{"TruncatedDatabase",
                    [](RestoreCommandTest& t) {
                        const auto whole = t.Folder() / "whole.db";
                        EXPECT_TRUE(BackupData(t.pc.store, U16(whole)));
                        const std::string bytes = ReadBytes(whole);
                        // Half of a real database still begins with a valid SQLite header, so
                        // looking at the first bytes alone would accept it.
                        return Written(t, "truncated.db", bytes.substr(0, bytes.size() / 2));
                    }},
        RefusedCase{"IncomesIsAView",
                    [](RestoreCommandTest& t) {
                        // The name incomes still exists but is no table, so a check for the name
                        // alone would pass.
                        return t.Altered("view.db", "DROP TABLE incomes; CREATE VIEW incomes AS SELECT 1;");
                    }},
        RefusedCase{"TriggerOnAssets",
                    [](RestoreCommandTest& t) {
                        // The tables and rows are good, but the trigger aborts each deletion from
                        // assets: restored as it is, the file could be read and then not be
                        // emptied or rewritten.
                        return t.Altered("trigger.db", "CREATE TRIGGER keep BEFORE DELETE ON assets "
                                                       "BEGIN SELECT RAISE(ABORT, 'kept'); END;");
                    }},
        RefusedCase{"WriteVersionAbove2",
                    [](RestoreCommandTest& t) {
                        const auto backup = t.Folder() / "backup.db";
                        EXPECT_TRUE(BackupData(t.pc.store, U16(backup)));
                        std::string bytes = ReadBytes(backup);
                        // Offset 18 of the SQLite header is the file format's write version.
                        // SQLite opens a file with a value above 2 for reading only, so this
                        // backup would read well and then refuse every save.
                        bytes[18] = 3;
                        return Written(t, "write-version.db", bytes);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestoreCommandTest, OldCsvFileReplacesOnlyTheAssets) {
    // The upper-case extension checks that the CSV kind is recognised whatever the case: the CSV
    // question is expected below, not the database one.
    const auto csv = Folder() / "DATA.CSV";
    // One line has a quoted memo with a comma inside, the other has no memo field; both forms must
    // be read.
    WriteBytes(csv, "2024,1,31,1000000,\"古い, 記録\"\n2025,6,30,2000000\n");
    pc.dialogs.QueueFileName(QPath(csv));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();

    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmCsvRestore), Info(DoneWithCopy(u"復元が完了しました。"_s, u"kinvarlet_before-restore_20260415_103000.db"_s))});
    // Memory keeps the order of the file, oldest first here, while the lists read back from the
    // database come newest first: 2025-06-30 before 2024-01-31. Hence the swapped pair in the
    // later comparison.
    const std::vector<AssetRecord> fileOrder{Asset(2024, 1, 31, 1000000, u"古い, 記録"),
                                             Asset(2025, 6, 30, 2000000)};
    EXPECT_EQ(pc.store.ledger.AssetList, fileOrder);
    EXPECT_EQ(pc.store.ledger.IncomeList, incomesBefore);
    const auto current = ReadLists(file);
    EXPECT_EQ(current.assets, (std::vector<AssetRecord>{fileOrder[1], fileOrder[0]}));
    EXPECT_EQ(current.incomes, incomesBefore);
    EXPECT_EQ(calls, EndedAndRefreshed);
}

TEST_F(RestoreCommandTest, CsvFileThatCannotBeReadChangesNothing) {
    const std::string fileBefore = ReadBytes(file);
    // Never created, so the failure comes from opening the file and not from its contents.
    pc.dialogs.QueueFileName(QPath(Folder() / "gone.csv"));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();
    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmCsvRestore), Error(ReadFailed)});
    ExpectNothingChanged(fileBefore);
}

} // namespace

} // namespace kinvarlet
