/*
 * Runs the panel's destructive commands against a database file with scripted dialogs, then
 * compares the ledger in memory, the lists read back from the file and the recorded refresh calls.
 * File names and answers are queued before a command runs, because the command asks for them while
 * it is running. A reset is followed through success and through a write that is blocked; a
 * parameterized suite covers commands stopped by a No or by a cancelled file dialog.
 */
#include "SettingsTestSupport.h"

namespace kinvarlet {

namespace {

using namespace settingstest;
using storetest::OtherConnection;
using storetest::ReadLists;

using ResetCommandTest = SettingsPanelTest;

TEST_F(ResetCommandTest, EmptiesBothTablesAndRefreshesEveryView) {
    pc.dialogs.QueueAnswer(MessageAnswer::Yes);
    panel.ResetData();

    ExpectMessages(pc.dialogs, &panel, {Question(ConfirmReset), Info(DoneWithCopy(u"データを削除しました。"_s, u"kinvarlet_before-reset_20260415_103000.db"_s))});
    EXPECT_TRUE(pc.store.ledger.AssetList.empty());
    EXPECT_TRUE(pc.store.ledger.IncomeList.empty());
    const auto current = ReadLists(file);
    // Asserted first, because lists that could not be read might be empty as well, and the two
    // checks below would then prove nothing.
    ASSERT_TRUE(current.ok);
    EXPECT_TRUE(current.assets.empty());
    EXPECT_TRUE(current.incomes.empty());
    EXPECT_EQ(calls, EndedAndRefreshed);

    // The next start finds an empty asset table and seeds the sample data again.
    ShutdownData(pc.store);
    DataStore next;
    ASSERT_TRUE(StartData(next));
    // The fixture starts from the same sample data, so a reseeded store equals the lists taken
    // before the reset.
    EXPECT_EQ(next.ledger.AssetList, assetsBefore);
    EXPECT_EQ(next.ledger.IncomeList, incomesBefore);
}

TEST_F(ResetCommandTest, ResetThatCannotBeWrittenChangesNothing) {
    {
        OtherConnection other(file);
        // The exclusive transaction holds the file's lock until the ROLLBACK, so the panel's own
        // connection gets at the file neither for the copy nor for the deletion.
        other.Exec("BEGIN EXCLUSIVE;");
        pc.dialogs.QueueAnswer(MessageAnswer::Yes);
        pc.dialogs.QueueAnswer(MessageAnswer::Yes); // the file cannot be read for a safety copy either
        panel.ResetData();
        // Released before ReadLists opens the file below.
        other.Exec("ROLLBACK;");
    }
    ExpectMessages(pc.dialogs, &panel,
                   {Question(ConfirmReset), Question(NoCopyQuestion),
                    Error(u"データの削除に失敗しました。\n"
                          u"データベースファイルに書き込めなかったため、データは削除されていません。"_s)});
    EXPECT_EQ(pc.store.ledger.AssetList, assetsBefore);
    EXPECT_EQ(pc.store.ledger.IncomeList, incomesBefore);
    EXPECT_TRUE(calls.empty()) << "nothing changed, so nothing to refresh";
    const auto current = ReadLists(file);
    EXPECT_EQ(current.assets, assetsBefore);
    EXPECT_EQ(current.incomes, incomesBefore);
}

// A command the user backs out of changes nothing and refreshes nothing.
struct DeclinedCase {
    const char* name;
    // A member pointer lets one test body run all three commands.
    void (SettingsPanel::*command)();
    std::optional<const char*> chosenFile; // relative to the per-user folder's parent; none: cancelled
    bool confirmationAsked;
};

void PrintTo(const DeclinedCase& c, std::ostream* os) {
    *os << c.name;
}

class DeclinedTest : public SettingsPanelTest, public ::testing::WithParamInterface<DeclinedCase> {};

TEST_P(DeclinedTest, NothingChanges) {
    const DeclinedCase& c = GetParam();
    // An empty file is enough here: the question comes before the contents are judged.
    storetest::WriteBytes(Folder() / "other.db", "");
    storetest::WriteBytes(Folder() / "old.csv", "2024,1,1,1\n");
    const std::string fileBefore = storetest::ReadBytes(file);
    const std::u16string pathBefore = pc.store.paths.DatabasePath;
    if (c.chosenFile) {
        pc.dialogs.QueueFileName(QPath(Folder() / *c.chosenFile));
    } else {
        pc.dialogs.QueueFileName(std::nullopt);
    }
    // Queued in every case; after a cancelled dialog it stays unused, and the message count of 0
    // shows that nothing was asked.
    pc.dialogs.QueueAnswer(MessageAnswer::No);
    (panel.*c.command)();

    EXPECT_EQ(pc.dialogs.Messages().size(), c.confirmationAsked ? 1u : 0u);
    ExpectNothingChanged(fileBefore);
    EXPECT_EQ(pc.store.paths.DatabasePath, pathBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclinedTest,
    ::testing::Values(DeclinedCase{"ResetAnsweredNo", &SettingsPanel::ResetData, std::nullopt, true},
                      DeclinedCase{"DatabaseRestoreAnsweredNo", &SettingsPanel::Restore, "other.db", true},
                      DeclinedCase{"CsvRestoreAnsweredNo", &SettingsPanel::Restore, "old.csv", true},
                      DeclinedCase{"RestoreCancelled", &SettingsPanel::Restore, std::nullopt, false},
                      DeclinedCase{"ChangeOfLocationCancelled", &SettingsPanel::ChangeSaveLocation,
                                   std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
