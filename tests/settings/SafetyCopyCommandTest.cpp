/*
 * Checks the copy that is kept before a command overwrites data: its name, its contents, and what
 * happens when it cannot be made. A table of commands runs through two parameterized tests, one
 * where the copy succeeds and one where a plain file blocks the copy folder and the user declines
 * to go on. The flow tests then follow longer sequences: undoing a reset, refused and failing
 * restores, pruning, and an export read back. Answers are used in the order in which they are
 * queued, so the command's own question comes before the one about the missing copy.
 */
#include "SettingsTestSupport.h"

#include "panels/assets/AssetPanel.h"
#include "store/Backup.h"
#include "store/SafetyCopy.h"

#include <functional>

namespace kinvarlet {

namespace {

using namespace settingstest;
using storetest::Asset;
using storetest::FolderNames;
using storetest::Income;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WriteBytes;
using storetest::WriteLists;

// One command that overwrites data, run through the panel with the answers it needs. The clock
// stands at 2026-04-15 10:30:00.
struct CommandCase {
    const char* name;
    // Queues the files the command needs and calls it. The answers are queued by the test before
    // this runs, since the two tests answer differently.
    std::function<void(class SafetyCopyCommandTest&)> run;
    // Empty for the move, which shows no question of its own through these dialogs.
    std::optional<QString> confirmation; // the command's own question, asked before the copy
    // Empty when the command ends without a message, as the move does.
    QString done;                        // the command's success message
    const char* copyName;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class SafetyCopyCommandTest : public SettingsPanelTest, public ::testing::WithParamInterface<CommandCase> {
public:
    std::filesystem::path Backups() const { return pc.appData.UserFolder() / "backups"; }

    // A database file of another household, to restore from or to move onto.
    std::filesystem::path OtherHousehold() {
        // Its records differ from the sample data in every list, so a copy of the wrong file
        // cannot pass for the right one.
        const auto path = Folder() / "other.db";
        EXPECT_TRUE(WriteLists(path, {Asset(2020, 2, 2, 2, u"別の家計")}, {Income(2020, 2, 1, 1, 0)}));
        return path;
    }

    // What the copy must hold: the data the command overwrites.
    std::vector<AssetRecord> expectedAssets;
    // Set to the current data by the test; a command that overwrites something else replaces both
    // lists while it runs.
    std::vector<IncomeRecord> expectedIncomes;
};

// The test class has to be complete here, which is why the table of commands stands below it and
// CommandCase only declares it.
void Choose(SafetyCopyCommandTest& t, const std::filesystem::path& file) {
    t.pc.dialogs.QueueFileName(QPath(file));
}

const CommandCase Commands[] = {
    {"Reset", [](SafetyCopyCommandTest& t) { t.panel.ResetData(); }, ConfirmReset, u"データを削除しました。"_s,
     "kinvarlet_before-reset_20260415_103000.db"},
    {"DatabaseRestore",
     [](SafetyCopyCommandTest& t) {
         Choose(t, t.OtherHousehold());
         t.panel.Restore();
     },
     ConfirmDatabaseRestore, u"復元が完了しました。"_s, "kinvarlet_before-restore_20260415_103000.db"},
    {"CsvRestore",
     [](SafetyCopyCommandTest& t) {
         const auto csv = t.Folder() / "data.csv";
         WriteBytes(csv, "2024,1,31,1000000\n");
         Choose(t, csv);
         t.panel.Restore();
     },
     ConfirmCsvRestore, u"復元が完了しました。"_s, "kinvarlet_before-restore_20260415_103000.db"},
    {"MoveOntoAnExistingFile",
     [](SafetyCopyCommandTest& t) {
         const auto other = t.OtherHousehold();
         // The file's own data are what the move overwrites.
         const auto held = ReadLists(other);
         // Read before the move, because afterwards the file holds the current data and its old
         // contents exist only in the copy.
         t.expectedAssets = held.assets;
         t.expectedIncomes = held.incomes;
         Choose(t, other);
         t.panel.ChangeSaveLocation();
     },
     std::nullopt, QString(), "kinvarlet_before-move_20260415_103000.db"},
};

TEST_P(SafetyCopyCommandTest, KeepsACopyOfWhatItOverwrites) {
    const CommandCase& c = GetParam();
    // The defaults must be in place before run, which may replace them; set afterwards, they would
    // undo what the move case put there.
    expectedAssets = assetsBefore;
    expectedIncomes = incomesBefore;
    // Answers the command's own question. The move asks none and leaves it unused.
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    c.run(*this);

    std::vector<Shown> expected;
    if (c.confirmation) {
        expected.push_back(Question(*c.confirmation));
    }
    if (!c.done.isEmpty()) {
        // The way back is told with the copy's name.
        expected.push_back(Info(DoneWithCopy(c.done, QString::fromStdString(c.copyName))));
    }
    ExpectMessages(pc.dialogs, &panel, expected);
    // The whole set is compared, so a second copy or a leftover temporary file fails the test too.
    EXPECT_EQ(FolderNames(Backups()), std::set<std::string>{c.copyName});
    const auto copy = ReadLists(Backups() / c.copyName);
    ASSERT_TRUE(copy.ok);
    EXPECT_EQ(copy.assets, expectedAssets);
    EXPECT_EQ(copy.incomes, expectedIncomes);
}

TEST_P(SafetyCopyCommandTest, WithoutACopyAsksAndNoStopsTheCommand) {
    const CommandCase& c = GetParam();
    // The parent folder must exist before the blocking file can be written into it.
    std::filesystem::create_directories(pc.appData.UserFolder());
    // With a file under the folder's name, the folder can be neither created nor filled, so every
    // copy fails.
    WriteBytes(Backups(), "a file where the folder should be");
    const std::string fileBefore = ReadBytes(file);
    const std::u16string pathBefore = pc.store.paths.DatabasePath;
    // Queued only when the command asks its own question. For the move, an extra Yes would answer
    // the question about the missing copy, and the move would go on.
    if (c.confirmation) {
        pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    }
    pc.dialogs.QueueAnswer(MessageAnswer::No);
    c.run(*this);

    std::vector<Shown> expected;
    if (c.confirmation) {
        expected.push_back(Question(*c.confirmation));
    }
    expected.push_back(Question(NoCopyQuestion));
    ExpectMessages(pc.dialogs, &panel, expected);
    ExpectNothingChanged(fileBefore);
    EXPECT_EQ(pc.store.paths.DatabasePath, pathBefore);
}

INSTANTIATE_TEST_SUITE_P(Commands, SafetyCopyCommandTest, ::testing::ValuesIn(Commands),
                         [](const auto& info) { return std::string(info.param.name); });

using SafetyCopyFlowTest = SettingsPanelTest;

TEST_F(SafetyCopyFlowTest, WithoutACopyYesGoesOn) {
    std::filesystem::create_directories(pc.appData.UserFolder());
    WriteBytes(pc.appData.UserFolder() / "backups", "a file where the folder should be");
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    // The first Yes confirms the reset, this one accepts going on without a copy. The final
    // message then names no copy.
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.ResetData();
    ExpectMessages(pc.dialogs, &panel,
                   {Question(ConfirmReset), Question(NoCopyQuestion), Info(u"データを削除しました。"_s)});
    EXPECT_TRUE(pc.store.ledger.AssetList.empty());
    EXPECT_TRUE(ReadLists(file).assets.empty());
}

TEST_F(SafetyCopyFlowTest, ResetIsUndoneByRestoringItsCopy) {
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.ResetData();
    ASSERT_TRUE(pc.store.ledger.AssetList.empty());

    // One minute later, so the restore's own copy is named 103100 and can be told from the 103000
    // of the reset.
    pc.clock.Set(LocalTime{2026, 4, 15, 10, 31, 0});
    pc.dialogs.QueueFileName(QPath(pc.appData.UserFolder() / "backups" / "kinvarlet_before-reset_20260415_103000.db"));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();

    // Only the last message is compared, as the list still holds those of the reset.
    EXPECT_EQ(pc.dialogs.Messages().back().text,
              DoneWithCopy(u"復元が完了しました。"_s, u"kinvarlet_before-restore_20260415_103100.db"_s));
    EXPECT_EQ(pc.store.ledger.AssetList, assetsBefore);
    EXPECT_EQ(pc.store.ledger.IncomeList, incomesBefore);
    const auto current = ReadLists(file);
    EXPECT_EQ(current.assets, assetsBefore);
    EXPECT_EQ(current.incomes, incomesBefore);
}

TEST_F(SafetyCopyFlowTest, RefusedRestoresAddNoCopy) {
    const auto empty = Folder() / "empty.db";
    WriteBytes(empty, "");
    const auto csv = Folder() / "none.csv";
    // Readable text, but with no line that gives an asset record, so it is refused like the empty
    // database.
    WriteBytes(csv, "name,age\r\n");
    for (const auto& chosen : {empty, csv}) {
        // Repeated because copies left by refused attempts would add up and push useful older ones
        // out of the limited number kept.
        for (int i = 0; i < 3; ++i) {
            pc.dialogs.QueueFileName(QPath(chosen));
            pc.dialogs.QueueAnswer(MessageAnswer::Yes);
            panel.Restore();
            EXPECT_EQ(pc.dialogs.Messages().back().text, ReadFailed);
        }
    }
    // Either outcome is accepted: no folder at all, or a folder with nothing in it. The existence
    // test comes first so that a missing folder is not listed.
    EXPECT_FALSE(std::filesystem::exists(pc.appData.UserFolder() / "backups") &&
                 !FolderNames(pc.appData.UserFolder() / "backups").empty())
        << "a refused restore keeps no copy";
}

TEST_F(SafetyCopyFlowTest, RestoreThatFailsAfterItsCopyTakesTheCopyAway) {
    const auto other = Folder() / "other.db";
    ASSERT_TRUE(WriteLists(other, {Asset(2020, 2, 2, 2, u"別の家計")}));
    // Every statement on the current connection is interrupted: the chosen file proves usable on
    // connections of its own, the copies run no statements, and the current file then fails to
    // read after the copy, so its old contents go back.
    sqlite3_progress_handler(pc.store.db.get(), 1, [](void*) { return 1; }, nullptr);
    pc.dialogs.QueueFileName(QPath(other));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();
    // Zero steps and a null callback remove the handler, so statements on this connection run
    // again.
    sqlite3_progress_handler(pc.store.db.get(), 0, nullptr, nullptr);

    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmDatabaseRestore), Error(ReadFailed)});
    // The current data were put back, so the copy would only repeat them.
    EXPECT_TRUE(FolderNames(pc.appData.UserFolder() / "backups").empty());
    EXPECT_EQ(ReadLists(file).assets, assetsBefore);
}

TEST_F(SafetyCopyFlowTest, RestoreFromTheOldestCopyKeepsIt) {
    // Twenty copies before restores: the one made by this restore must not prune the chosen file.
    std::filesystem::path oldest;
    for (int i = 0; i < SafetyCopiesKept; ++i) {
        // One copy a day from 1 March 2026, all older than the fixture's clock, so the restore's
        // copy is the newest.
        const LocalTime when{2026, 3, 1 + i, 9, 0, 0};
        ASSERT_TRUE(MakeSafetyCopy(pc.store, SafetyCopyKind::BeforeRestore, when));
        // The name is built from the same kind and time as the copy, which gives the path of the
        // one that pruning would take first.
        if (i == 0) {
            oldest = pc.appData.UserFolder() / "backups" /
                     Utf16ToUtf8(SafetyCopyName(SafetyCopyKind::BeforeRestore, when));
        }
    }
    // Changed after the copies were made, so that the restore has a visible effect.
    pc.store.ledger.AssetList = {Asset(2030, 1, 1, 1)};
    ASSERT_TRUE(SaveAssets(pc.store));

    pc.dialogs.QueueFileName(QPath(oldest));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();

    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmDatabaseRestore), Info(DoneWithCopy(u"復元が完了しました。"_s, u"kinvarlet_before-restore_20260415_103000.db"_s))});
    EXPECT_EQ(pc.store.ledger.AssetList, assetsBefore);
    EXPECT_TRUE(std::filesystem::exists(oldest));
    // Twenty copies and the new one make 21. The count is back at twenty with the chosen file
    // still there, so another copy made room.
    EXPECT_EQ(FolderNames(pc.appData.UserFolder() / "backups").size(), static_cast<size_t>(SafetyCopiesKept));
}

TEST_F(SafetyCopyFlowTest, AssetExportComesBackByARestore) {
    // Covers what a CSV file can spoil: a negative and a zero amount, a comma, quotes with a line
    // break inside a memo, and a character outside the code page.
    pc.store.ledger.AssetList = {Asset(2026, 4, 3, 3250000), Asset(2026, 2, 15, -1, u"現金, 預金"),
                                 Asset(2026, 1, 10, 7, u"say \"hi\"\n二行目"), Asset(2025, 10, 2, 0, u"絵文字😀")};
    ASSERT_TRUE(SaveAssets(pc.store));
    // Kept apart, because the ledger is overwritten before the restore.
    const std::vector<AssetRecord> exported = pc.store.ledger.AssetList;
    const auto csv = Folder() / "asset_export_20260415_103000.csv";
    pc.dialogs.QueueFileName(QPath(csv));
    ExportAssetsCsv(&panel, exported, pc.dialogs, pc.clock);
    pc.store.ledger.AssetList = {Asset(2030, 1, 1, 1)};
    ASSERT_TRUE(SaveAssets(pc.store));
    // Drops the record of the export's dialogs, so the message check below sees the restore alone.
    pc.dialogs.Clear();

    pc.dialogs.QueueFileName(QPath(csv));
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.Restore();

    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmCsvRestore), Info(DoneWithCopy(u"復元が完了しました。"_s, u"kinvarlet_before-restore_20260415_103000.db"_s))});
    std::vector<AssetRecord> expected = exported;
    // The emoji is two UTF-16 units but comes back as a single question mark. Index 3 is the
    // record of 2025-10-02.
    expected[3].memo.Assign(u"絵文字?"); // code page 932 has no emoji: the export wrote "?"
    EXPECT_EQ(pc.store.ledger.AssetList, expected);
    // The list was newest first already, so memory and file agree in order here.
    EXPECT_EQ(ReadLists(file).assets, expected);
    EXPECT_EQ(pc.store.ledger.IncomeList, incomesBefore);
}

} // namespace

} // namespace kinvarlet
