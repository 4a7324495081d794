// The export button of the asset panel: the save dialog it asks for, the file and the result.
#include "panels/assets/AssetPanel.h"

#include "support/EntryPanelDriver.h"
#include "store/StoreTestSupport.h"
#include "support/CsvExportChecks.h"
#include "support/EntryTestUtil.h"
#include "ui/OwnerButton.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using entrytest::Asset;
using entrytest::ReadBytes;

// The panel, its driver and the fake dialogs come from the base fixture. The list and the clock
// are set here, so the file's bytes and its suggested name are known in advance.
class AssetExportTest : public EntryPanelTest<AssetPanel> {
protected:
    void SetUp() override {
        EntryPanelTest::SetUp();
        // Neither record has a breakdown, so these tests expect one file. The comma in the second
        // memo makes the export quote it.
        env.pc.store.ledger.AssetList = {Asset(2026, 4, 3, 3250000), Asset(2026, 4, 1, 3000000, u"a,b")};
        panel.RefreshAssetList();
        // The suggested file name is built from this time: 2026/4/3 9:15:05 becomes
        // 20260403_091505, with each part padded to two digits.
        env.pc.clock.Set(LocalTime{2026, 4, 3, 9, 15, 5});
    }
    QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

    // A name outside ASCII, so that the path's conversion to QString and back is tested along the
    // way.
    std::filesystem::path file = env.dir.Path() / "資産.csv";
};

TEST_F(AssetExportTest, AsksWhereWritesAndSaysSo) {
    // The answer has to be queued before the click, because the dialog is asked for while the
    // click is being handled.
    Dialogs().QueueFileName(Path(file));
    ui.Click(ui.Export());

    ASSERT_EQ(Dialogs().FileDialogs().size(), 1u);
    ExpectCsvSaveDialog(Dialogs().FileDialogs()[0], &panel, QStringLiteral("asset_export_20260403_091505.csv"));

    // Compared as raw bytes, so the header's encoding and the CRLF line ends count too. Amounts
    // have no separators, and an empty memo leaves nothing after the last comma.
    EXPECT_EQ(ReadBytes(file), "\x93\xfa\x95\x74,\x91\x8d\x8e\x91\x8e\x59,\x83\x81\x83\x82\r\n"
                               "2026/04/03,3250000,\r\n"
                               "2026/04/01,3000000,\"a,b\"\r\n");
    ASSERT_EQ(Dialogs().Messages().size(), 1u);
    const MessageCall& m = Dialogs().Messages()[0];
    EXPECT_EQ(m.owner, &panel);
    EXPECT_EQ(m.caption, QStringLiteral("Kinvarlet"));
    EXPECT_EQ(m.text, QStringLiteral("エクスポートしました。"));
    EXPECT_EQ(m.icon, MessageIcon::Information);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    // Exporting only reads the list, so both records must still be there.
    EXPECT_EQ(env.pc.store.ledger.AssetList.size(), 2u);
}

TEST_F(AssetExportTest, CancellingWritesAndSaysNothing) {
    // An empty optional stands for a dialog the user cancelled.
    Dialogs().QueueFileName(std::nullopt);
    ui.Click(ui.Export());
    EXPECT_EQ(Dialogs().FileDialogs().size(), 1u);
    EXPECT_TRUE(Dialogs().Messages().empty());
    // The folder holds the database file and nothing else.
    const auto entries = std::distance(std::filesystem::directory_iterator(env.dir.Path()),
                                       std::filesystem::directory_iterator());
    // A file created before the user had chosen a name would raise this count to 2.
    EXPECT_EQ(entries, 1);
}

TEST_F(AssetExportTest, FailuresAreToldNeverReportedAsDone) {
    // Two paths that cannot be opened as a file: one in a folder that does not exist, and one that
    // is a folder itself.
    std::vector<std::filesystem::path> paths{env.dir.Path() / "missing" / "out.csv", env.dir.Path()};
    // Only some systems have this device, so the case is left out elsewhere. With buffered output
    // the failure may not show until the data is flushed, so opening the file successfully is not
    // enough to report success.
    if (std::filesystem::exists("/dev/full")) {
        paths.push_back("/dev/full"); // opens, then every write fails: a full disk
    }
    for (const std::filesystem::path& p : paths) {
        // Forgets the calls of the previous round, so that Messages()[0] belongs to the path under
        // test.
        Dialogs().Clear();
        Dialogs().QueueFileName(Path(p));
        ui.Click(ui.Export());
        ASSERT_EQ(Dialogs().Messages().size(), 1u) << p;
        const MessageCall& m = Dialogs().Messages()[0];
        EXPECT_EQ(m.caption, QStringLiteral("Kinvarlet"));
        EXPECT_EQ(m.text, QStringLiteral("エクスポートに失敗しました。")) << p;
        EXPECT_EQ(m.icon, MessageIcon::Error);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
}

TEST_F(AssetExportTest, AnEmptyListStillExportsItsHeader) {
    env.pc.store.ledger.AssetList.clear();
    // Keeps the shown list in step with the emptied ledger before the button is pressed.
    panel.RefreshAssetList();
    Dialogs().QueueFileName(Path(file));
    ui.Click(ui.Export());
    EXPECT_EQ(ReadBytes(file), "\x93\xfa\x95\x74,\x91\x8d\x8e\x91\x8e\x59,\x83\x81\x83\x82\r\n");
    ASSERT_EQ(Dialogs().Messages().size(), 1u);
    EXPECT_EQ(Dialogs().Messages()[0].text, QStringLiteral("エクスポートしました。"));
}

// With a breakdown somewhere, the export writes the breakdown file beside the chosen one and says
// so; an existing one is replaced only after the save dialog's own question.
class BreakdownExportTest : public AssetExportTest {
protected:
    // The two accounts add up to the newest total, 1,250,000 + 2,000,000 = 3,250,000. The older
    // record gets no breakdown and so must not appear in the second file.
    void SetUp() override {
        AssetExportTest::SetUp();
        AssetRecord& newest = env.pc.store.ledger.AssetList[0];
        newest.breakdown = {{u"普通預金", 1250000}, {u"証券", 2000000}};
    }
    // The second name is the chosen one with _内訳 put before the extension.
    std::filesystem::path beside = env.dir.Path() / "資産_内訳.csv";
    // One line for each account, with the snapshot's date and total repeated on each.
    const std::string lines = "\x93\xfa\x95\x74,\x91\x8d\x8e\x91\x8e\x59,\x8c\xfb\x8d\xc0,\x8b\xe0\x8a\x7a\r\n"
                              "2026/04/03,3250000,\x95\x81\x92\xca\x97\x61\x8b\xe0,1250000\r\n"
                              "2026/04/03,3250000,\x8f\xd8\x8c\x94,2000000\r\n";
    // The text is looked up under Qt's own QFileDialog context, so it matches Qt's question
    // whether or not a translation is loaded. It is filled with the bare file name, not the whole
    // path.
    QString ReplaceQuestion() const {
        return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QStringLiteral("資産_内訳.csv"));
    }
};

TEST_F(BreakdownExportTest, WritesTheBreakdownFileBesideAndNamesIt) {
    Dialogs().QueueFileName(Path(file));
    ui.Click(ui.Export());
    EXPECT_EQ(ReadBytes(file), "\x93\xfa\x95\x74,\x91\x8d\x8e\x91\x8e\x59,\x83\x81\x83\x82\r\n"
                               "2026/04/03,3250000,\r\n"
                               "2026/04/01,3000000,\"a,b\"\r\n")
        << "the export itself keeps its format";
    EXPECT_EQ(ReadBytes(beside), lines);
    ASSERT_EQ(Dialogs().Messages().size(), 1u);
    EXPECT_EQ(Dialogs().Messages()[0].text, QStringLiteral("エクスポートしました。\n内訳は 資産_内訳.csv に書き出しました。"));
    EXPECT_EQ(Dialogs().Messages()[0].icon, MessageIcon::Information);
}

TEST_F(BreakdownExportTest, AnExistingBreakdownFileIsReplacedOnlyAfterTheQuestion) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Dialogs().Clear();
        // Written afresh in each round, so that both answers start from the same foreign content.
        storetest::WriteBytes(beside, "mine\r\n");
        Dialogs().QueueFileName(Path(file));
        Dialogs().QueueAnswer(answer);
        ui.Click(ui.Export());
        // The question comes first and the result second. Both answers lead to a result, because
        // refusing the replacement does not cancel the main export.
        ASSERT_EQ(Dialogs().Messages().size(), 2u);
        const MessageCall& question = Dialogs().Messages()[0];
        EXPECT_EQ(question.owner, &panel);
        EXPECT_EQ(question.caption, QCoreApplication::translate("QFileDialog", "Save As"));
        EXPECT_EQ(question.text, ReplaceQuestion());
        EXPECT_EQ(question.icon, MessageIcon::Warning);
        EXPECT_EQ(question.buttons, MessageButtons::YesNoSafeNo);
        const bool replaced = answer == MessageAnswer::Yes;
        // After No the old bytes must be intact, which also shows that the file is not opened for
        // writing before the answer.
        EXPECT_EQ(ReadBytes(beside), replaced ? lines : std::string("mine\r\n"));
        EXPECT_EQ(Dialogs().Messages()[1].text,
                  replaced ? QStringLiteral("エクスポートしました。\n内訳は 資産_内訳.csv に書き出しました。")
                           : QStringLiteral("エクスポートしました。\n内訳の 資産_内訳.csv は置き換えていません。"));
    }
}

TEST_F(BreakdownExportTest, ABreakdownFileThatCannotBeWrittenIsAFailure) {
    // A folder with the wanted name exists, so the question is asked, but it cannot be written as
    // a file. Even after Yes the export has to end in an error.
    std::filesystem::create_directory(beside);
    Dialogs().QueueFileName(Path(file));
    Dialogs().QueueAnswer(MessageAnswer::Yes);
    ui.Click(ui.Export());
    ASSERT_EQ(Dialogs().Messages().size(), 2u);
    // The message names the file that failed, since the chosen one may well have been written.
    EXPECT_EQ(Dialogs().Messages()[1].text, QStringLiteral("エクスポートに失敗しました。\n資産_内訳.csv を書き出せませんでした。"));
    EXPECT_EQ(Dialogs().Messages()[1].icon, MessageIcon::Error);
}

TEST_F(AssetExportTest, WithoutBreakdownsNoSecondFileIsWritten) {
    Dialogs().QueueFileName(Path(file));
    ui.Click(ui.Export());
    EXPECT_FALSE(std::filesystem::exists(env.dir.Path() / "資産_内訳.csv"));
    ASSERT_EQ(Dialogs().Messages().size(), 1u);
    EXPECT_EQ(Dialogs().Messages()[0].text, QStringLiteral("エクスポートしました。"));
}

} // namespace

} // namespace kinvarlet
