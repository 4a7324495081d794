// A start on a damaged database file: the window can never open, so 設定 → 復元 is out of reach.
// The start offers the most recent safety copy that a restore would take, keeps the damaged file
// beside it, and touches nothing when the user says no.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "store/SafetyCopy.h"
#include "store/StoreTestSupport.h"
#include "store/OpenStore.h"
#include "support/FakeDialogs.h"
#include "support/FixedClock.h"
#include "support/MessageBoxDriver.h"
#include "support/TempAppData.h"
#include "ui/QtDialogs.h"

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

using storetest::Asset;
using storetest::DamageLastLeaf;
using storetest::FolderNames;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WriteBytes;
using storetest::WriteLists;

// Sets when a file was last written, as a local time.
void SetMadeAt(const std::filesystem::path& file, const LocalTime& when) {
    std::tm local{};
    local.tm_year = when.year - 1900;
    local.tm_mon = when.month - 1;
    local.tm_mday = when.day;
    local.tm_hour = when.hour;
    local.tm_min = when.minute;
    local.tm_sec = when.second;
    local.tm_isdst = -1;
    const auto system = std::chrono::system_clock::from_time_t(std::mktime(&local));
    std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(system));
}

const std::vector<AssetRecord> LatestAssets{Asset(2026, 4, 14, 5000000, u"最新")};

class DamagedStartTest : public ::testing::Test {
public:
    void SetUp() override {
        // Yesterday's start: the data, the day's copy and a copy before a reset.
        clock.Set(LocalTime{2026, 4, 14, 8, 0, 0});
        {
            FakeDialogs quiet;
            Application first(quiet, clock);
            ASSERT_TRUE(first.Start());
            ASSERT_TRUE(MakeSafetyCopy(first.Store(), SafetyCopyKind::BeforeReset, {2026, 4, 14, 9, 30, 0}));
            first.Store().ledger.AssetList = LatestAssets;
            ASSERT_TRUE(SaveAssets(first.Store()));
            ASSERT_TRUE(MakeSafetyCopy(first.Store(), SafetyCopyKind::BeforeRestore, {2026, 4, 14, 18, 5, 0}));
        }
        SetMadeAt(Copy("kinvarlet_daily_20260414.db"), {2026, 4, 14, 8, 0, 0});
        SetMadeAt(Copy("kinvarlet_before-reset_20260414_093000.db"), {2026, 4, 14, 9, 30, 0});
        SetMadeAt(Copy("kinvarlet_before-restore_20260414_180500.db"), {2026, 4, 14, 18, 5, 0});
        // Today the file is damaged.
        Damage();
        damagedBytes = ReadBytes(Db());
        config = ReadBytes(appData.UserFolder() / "config.ini");
        clock.Set(LocalTime{2026, 4, 15, 10, 30, 0});
    }

    virtual void Damage() { ASSERT_NE(DamageLastLeaf(Db(), "assets"), 0); }

    std::filesystem::path Db() const { return appData.UserFolder() / "kinvarlet.db"; }
    std::filesystem::path Backups() const { return appData.UserFolder() / "backups"; }
    std::filesystem::path Copy(const std::string& name) const { return Backups() / name; }
    std::filesystem::path Kept() const { return appData.UserFolder() / "kinvarlet.db.damaged-20260415_103000"; }

    QString Offer(const QString& made) const {
        return u"データベースファイルが壊れているため開けませんでした。\n"_s + QString::fromStdString(Db().string()) +
               u"\n\n"_s + made + u" のコピーから復元しますか？\n壊れたファイルは kinvarlet.db.damaged-20260415_103000 として残します。"_s;
    }

    // Nothing was touched: the damaged file as it was, nothing beside it, config.ini unchanged.
    void ExpectUntouched() {
        EXPECT_TRUE(storetest::HoldsBytes(Db(), damagedBytes));
        EXPECT_FALSE(std::filesystem::exists(Kept()));
        EXPECT_EQ(ReadBytes(appData.UserFolder() / "config.ini"), config);
        EXPECT_FALSE(std::filesystem::exists(Copy("kinvarlet_daily_20260415.db"))) << "no copy of a damaged file";
    }

    TempAppData appData;
    FixedClock clock;
    FakeDialogs dialogs;
    std::string damagedBytes;
    std::string config;
};

TEST_F(DamagedStartTest, YesRestoresTheMostRecentCopyAndKeepsTheDamagedFile) {
    dialogs.QueueAnswer(MessageAnswer::Yes);
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());

    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const MessageCall& asked = dialogs.Messages().front();
    EXPECT_EQ(asked.owner, nullptr);
    EXPECT_EQ(asked.caption, u"Kinvarlet"_s);
    EXPECT_EQ(asked.text, Offer(u"2026/04/14 18:05"_s));
    EXPECT_EQ(asked.icon, MessageIcon::Warning);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoSafeNo);

    EXPECT_TRUE(storetest::HoldsBytes(Kept(), damagedBytes)) << "the damaged file is kept, never deleted";
    EXPECT_EQ(app.Store().ledger.AssetList, LatestAssets);
    EXPECT_NE(app.Window(), nullptr);
    app.Window()->close();
    EXPECT_EQ(ReadLists(Db()).assets, LatestAssets);
}

TEST_F(DamagedStartTest, NoEndsAndTouchesNothing) {
    dialogs.QueueAnswer(MessageAnswer::No);
    Application app(dialogs, clock);
    EXPECT_FALSE(app.Start());
    ASSERT_EQ(dialogs.Messages().size(), 1u) << "the question says it all";
    EXPECT_EQ(app.Window(), nullptr);
    ExpectUntouched();
}

TEST_F(DamagedStartTest, OnlyACopyThatWouldRestoreIsOffered) {
    // The most recent copy is damaged too, and a copy before a move (another file's data) is never
    // offered however recent.
    ASSERT_NE(DamageLastLeaf(Copy("kinvarlet_before-restore_20260414_180500.db"), "assets"), 0);
    ASSERT_TRUE(WriteLists(Copy("kinvarlet_before-move_20260414_200000.db"), {Asset(2020, 1, 1, 1)}));
    SetMadeAt(Copy("kinvarlet_before-move_20260414_200000.db"), {2026, 4, 14, 20, 0, 0});
    dialogs.QueueAnswer(MessageAnswer::Yes);
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages().front().text, Offer(u"2026/04/14 09:30"_s));
    EXPECT_EQ(app.Store().ledger.AssetList, ReadLists(Copy("kinvarlet_before-reset_20260414_093000.db")).assets);
}

TEST_F(DamagedStartTest, ACopyWithoutSnapshotsGetsNoSampleData) {
    // The household had deleted every snapshot: the restored copy is their data, not a first start.
    const std::vector<IncomeRecord> incomes{Income(2026, 4, 10, 300000, 0, u"給与")};
    ASSERT_TRUE(WriteLists(Copy("kinvarlet_before-reset_20260414_200000.db"), {}, incomes));
    SetMadeAt(Copy("kinvarlet_before-reset_20260414_200000.db"), {2026, 4, 14, 20, 0, 0});
    dialogs.QueueAnswer(MessageAnswer::Yes);
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(app.Store().ledger.AssetList.empty());
    EXPECT_EQ(app.Store().ledger.IncomeList, incomes);
    app.Window()->close();
    EXPECT_TRUE(ReadLists(Db()).assets.empty());
}

TEST_F(DamagedStartTest, WithoutACopyTheMessageNamesTheCopiesFolder) {
    for (const auto& name : FolderNames(Backups())) {
        std::filesystem::remove(Copy(name));
    }
    Application app(dialogs, clock);
    EXPECT_FALSE(app.Start());
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const MessageCall& told = dialogs.Messages().front();
    EXPECT_EQ(told.text, u"データベースを開けませんでした。\nコピーの保存先: "_s +
                             QString::fromStdString(Backups().string()) + u"/"_s);
    EXPECT_EQ(told.icon, MessageIcon::Error);
    EXPECT_EQ(told.buttons, MessageButtons::Ok);
    ExpectUntouched();
}

// The real question, dismissed without choosing: Escape, the close button and Return all mean no.
class DamagedStartDismissedTest : public DamagedStartTest,
                                  public ::testing::WithParamInterface<MessageBoxDriver::Action> {};

TEST_P(DamagedStartDismissedTest, EndsAndTouchesNothing) {
    QtDialogs real;
    Application app(real, clock);
    MessageBoxDriver driver(GetParam());
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(driver.Texts(), QStringList{Offer(u"2026/04/14 18:05"_s)});
    ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Dismissed, DamagedStartDismissedTest,
                         ::testing::Values(MessageBoxDriver::PressEscape, MessageBoxDriver::CloseWindow,
                                           MessageBoxDriver::PressDefault));

// The program's own start loads a file that needs nothing written without checking it first, shows
// the window, and checks right after the first paint, before the day's copy or any write. Here
// only the list of free pages is damaged: every row loads, but the next write that needs a page
// would take it from there. The check finds it.
class DeferredCheckTest : public DamagedStartTest {
public:
    void Damage() override {
        {
            storetest::OtherConnection db(Db());
            db.Exec("CREATE TABLE filler(x);"
                    "INSERT INTO filler WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                    "  SELECT randomblob(500) FROM n;"
                    "DROP TABLE filler;");
            ASSERT_GT(db.Integer("PRAGMA freelist_count;"), 10);
        }
        // The first trunk page of the free list: big-endian at offset 32 of the header.
        std::string bytes = ReadBytes(Db());
        ASSERT_GT(bytes.size(), 100u);
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
        const uint32_t trunk = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);
        const uint32_t pageSize = byte(16) << 8 | byte(17);
        ASSERT_GT(trunk, 1u);
        bytes.replace(static_cast<size_t>(trunk - 1) * pageSize, 8, 8, '\xFF');
        WriteBytes(Db(), bytes);
    }

    // Shows the window and lets it paint; true once the check has run (a question was asked or the
    // day's copy made).
    bool ShowAndWaitForTheCheck(Application& app) {
        app.Window()->show();
        return QTest::qWaitFor(
            [&] { return !dialogs.Messages().empty() || std::filesystem::exists(Copy("kinvarlet_daily_20260415.db")); },
            2000);
    }
};

TEST_F(DeferredCheckTest, DamageFoundAfterTheFirstPaintIsAskedAboutAndNoLeavesTheFileUntouched) {
    dialogs.QueueAnswer(MessageAnswer::No);
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start(SoundnessCheck::Deferred));
    EXPECT_TRUE(dialogs.Messages().empty()) << "the window comes first";
    EXPECT_FALSE(app.Store().ledger.AssetList.empty());
    EXPECT_FALSE(std::filesystem::exists(Copy("kinvarlet_daily_20260415.db")));

    ASSERT_TRUE(ShowAndWaitForTheCheck(app));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages().front().text, Offer(u"2026/04/14 18:05"_s));
    EXPECT_EQ(dialogs.Messages().front().buttons, MessageButtons::YesNoSafeNo);
    EXPECT_FALSE(app.Window()->isVisible());
    EXPECT_TRUE(app.Store().ledger.AssetList.empty()) << "nothing of the damaged file is kept to be saved";
    app.Window()->close();
    app.Shutdown();
    ExpectUntouched();
}

TEST_F(DeferredCheckTest, YesAfterTheFirstPaintRestoresIntoTheOpenWindow) {
    dialogs.QueueAnswer(MessageAnswer::Yes);
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start(SoundnessCheck::Deferred));
    ASSERT_TRUE(ShowAndWaitForTheCheck(app));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(storetest::HoldsBytes(Kept(), damagedBytes));
    EXPECT_EQ(app.Store().ledger.AssetList, LatestAssets);
    EXPECT_TRUE(app.Window()->isVisible());
    EXPECT_TRUE(std::filesystem::exists(Copy("kinvarlet_daily_20260415.db"))) << "a copy of the restored data";
    app.Window()->close();
    EXPECT_EQ(ReadLists(Db()).assets, LatestAssets);
}

TEST(DeferredCheck, ASoundFileGetsTheDaysCopyRightAfterTheFirstPaint) {
    TempAppData appData;
    FixedClock clock;
    FakeDialogs dialogs;
    clock.Set(LocalTime{2026, 4, 14, 8, 0, 0});
    {
        Application first(dialogs, clock);
        ASSERT_TRUE(first.Start());
    }
    clock.Set(LocalTime{2026, 4, 15, 10, 30, 0});
    const std::filesystem::path today = appData.UserFolder() / "backups" / "kinvarlet_daily_20260415.db";
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start(SoundnessCheck::Deferred));
    EXPECT_FALSE(std::filesystem::exists(today));
    app.Window()->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(today); }, 2000));
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_TRUE(app.Window()->isVisible());
}

} // namespace

} // namespace kinvarlet
