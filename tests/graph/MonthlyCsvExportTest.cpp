// The 年間集計 tab's 月次 CSV 出力: the save dialog it asks for, the file's exact bytes and the
// result, as the asset export does them.

#include "panels/graph/GraphPanel.h"
#include "store/StoreTestSupport.h"
#include "support/CsvExportChecks.h"
#include "support/TestApp.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kinvarlet {

namespace {

using storetest::ReadBytes;

class MonthlyCsvExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 2026-03-01 lies 14 and 2026-04-01 45 of the 47 days from 02-15 to 04-03:
        // ￥3,074,468 (3,074,468.09) and ￥3,239,362 (3,239,361.70).
        pc.store.ledger = LedgerOf({Asset(2026, 2, 15, 3000000), Asset(2026, 4, 3, 3250000)},
                                   {Income(2026, 2, 25, 300000, 0), Income(2026, 3, 10, 20000, 1),
                                    Income(2026, 4, 3, 1000, 2), Income(2026, 4, 25, 5000, 2),
                                    Income(2026, 5, 10, 280000, 0)});
        pc.clock.Set(LocalTime{2026, 5, 20, 21, 4, 5});
        panel = std::make_unique<GraphPanel>(pc.context, nullptr);
        panel->resize(860, 680);
        panel->LayoutChildren();
        panel->SelectTab(GraphTab::YearSummary);
    }
    void Export() {
        auto* button = panel->findChild<OwnerButton*>(ControlName(IdMonthlyCsvButton));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

    PanelContext pc;
    std::unique_ptr<GraphPanel> panel;
    TempDir dir;
    std::filesystem::path file = dir.Path() / "月次.csv";
};

// The header in code page 932, then a line per month from the first record's to today's. February
// has no start total, May lies after the latest snapshot (its incomes only); April runs to the
// snapshot on 04-03: its 04-25 income is not counted, and its end total is that snapshot.
const char ExpectedCsv[] = "\x94\x4e\x8c\x8e,\x8b\x8b\x97\x5e,\x95\x9b\x8e\xfb\x93\xfc,\x82\xbb\x82\xcc\x91\xbc,"
                           "\x8e\xfb\x93\xfc\x8c\x76,\x8c\x8e\x8f\x89\x91\x8d\x8e\x91\x8e\x59,"
                           "\x8c\x8e\x96\x96\x91\x8d\x8e\x91\x8e\x59,\x8e\x91\x8e\x59\x91\x9d\x8c\xb8,"
                           "\x8e\x78\x8f\x6f\x81\x69\x8a\x54\x8e\x5a\x81\x6a\r\n"
                           "2026/02,300000,0,0,300000,,,,\r\n"
                           "2026/03,0,20000,0,20000,3074468,3239362,164894,-144894\r\n"
                           "2026/04,0,0,1000,1000,3239362,3250000,10638,-9638\r\n"
                           "2026/05,280000,0,0,280000,,,,\r\n";

TEST_F(MonthlyCsvExportTest, AsksWhereWritesEveryMonthAndSaysSo) {
    pc.dialogs.QueueFileName(Path(file));
    Export();

    ASSERT_EQ(pc.dialogs.FileDialogs().size(), 1u);
    const FileDialogCall& call = pc.dialogs.FileDialogs()[0];
    ExpectCsvSaveDialog(call, panel.get(), QStringLiteral("monthly_estimates_20260520.csv"));
    EXPECT_TRUE(call.request.folder.isEmpty()) << "the dialog opens where the last one was left";

    EXPECT_EQ(ReadBytes(file), ExpectedCsv);
    ASSERT_EQ(pc.dialogs.Messages().size(), 1u);
    const MessageCall& m = pc.dialogs.Messages()[0];
    EXPECT_EQ(m.owner, panel.get());
    EXPECT_EQ(m.caption, QStringLiteral("Kinvarlet"));
    EXPECT_EQ(m.text, QStringLiteral("エクスポートしました。"));
    EXPECT_EQ(m.icon, MessageIcon::Information);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

TEST_F(MonthlyCsvExportTest, CancellingWritesAndSaysNothing) {
    pc.dialogs.QueueFileName(std::nullopt);
    Export();
    EXPECT_EQ(pc.dialogs.FileDialogs().size(), 1u);
    EXPECT_TRUE(pc.dialogs.Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(MonthlyCsvExportTest, FailuresAreToldNeverReportedAsDone) {
    std::vector<std::filesystem::path> paths{dir.Path() / "missing" / "out.csv", dir.Path()};
    if (std::filesystem::exists("/dev/full")) {
        paths.push_back("/dev/full"); // opens, then every write fails: a full disk
    }
    for (const std::filesystem::path& p : paths) {
        pc.dialogs.Clear();
        pc.dialogs.QueueFileName(Path(p));
        Export();
        ASSERT_EQ(pc.dialogs.Messages().size(), 1u) << p;
        const MessageCall& m = pc.dialogs.Messages()[0];
        EXPECT_EQ(m.caption, QStringLiteral("Kinvarlet"));
        EXPECT_EQ(m.text, QStringLiteral("エクスポートに失敗しました。")) << p;
        EXPECT_EQ(m.icon, MessageIcon::Error);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
}

// The file follows the ledger and today's month as the list does: a new month after the last
// export is written too, and an empty ledger gives the header alone.
TEST_F(MonthlyCsvExportTest, WritesWhatTheLedgerHoldsNow) {
    pc.clock.Set(LocalTime{2026, 6, 1, 9, 0, 0});
    pc.dialogs.QueueFileName(Path(file));
    Export();
    EXPECT_EQ(ReadBytes(file), std::string(ExpectedCsv) + "2026/06,0,0,0,0,,,,\r\n");
    EXPECT_EQ(pc.dialogs.FileDialogs().back().request.defaultName, QStringLiteral("monthly_estimates_20260601.csv"));

    pc.store.ledger = Ledger{};
    pc.dialogs.QueueFileName(Path(file));
    Export();
    const std::string csv = ExpectedCsv;
    EXPECT_EQ(ReadBytes(file), csv.substr(0, csv.find("\r\n") + 2));
    EXPECT_EQ(pc.dialogs.Messages().back().text, QStringLiteral("エクスポートしました。"));
}

} // namespace

} // namespace kinvarlet
