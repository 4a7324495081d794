// A start that does not find the database file config.ini names (a drive that is not mounted, a
// folder that is not there): a new file with sample data would hide the household's data once
// the drive is back, so the start asks first.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "store/OpenStore.h"
#include "support/FakeDialogs.h"
#include "support/FixedClock.h"
#include "support/MessageBoxDriver.h"
#include "support/TempAppData.h"
#include "ui/QtDialogs.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

using storetest::Asset;
using storetest::FolderNames;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::WriteBytes;
using storetest::WriteLists;

const std::vector<AssetRecord> HouseholdAssets{Asset(2026, 4, 14, 5000000, u"本物")};

// FakeDialogs that also does something (connects the drive, say) as each question comes up.
class ActingDialogs : public FakeDialogs {
public:
    std::function<void()> onMessage;

    MessageAnswer Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override {
        if (onMessage) {
            onMessage();
        }
        return FakeDialogs::Message(owner, caption, text, icon, buttons);
    }
};

class MissingDatabaseTest : public ::testing::Test {
public:
    void SetUp() override {
        // The data live on a drive mounted at mnt/kakeibo; config.ini names them there.
        std::filesystem::create_directories(Drive());
        ASSERT_TRUE(WriteLists(Db(), HouseholdAssets));
        std::filesystem::create_directories(appData.UserFolder());
        WriteBytes(Config(), "[Settings]\nSavePath=" + Db().string() + "\n");
        config = ReadBytes(Config());
        clock.Set(LocalTime{2026, 4, 15, 10, 30, 0});
    }

    std::filesystem::path Drive() const { return appData.Root() / "mnt" / "kakeibo"; }
    std::filesystem::path Db() const { return Drive() / "kinvarlet.db"; }
    std::filesystem::path Config() const { return appData.UserFolder() / "config.ini"; }
    std::filesystem::path Unplugged() const { return appData.Root() / "unplugged"; }

    void Unmount() { std::filesystem::rename(Drive(), Unplugged()); }
    void Mount() { std::filesystem::rename(Unplugged(), Drive()); }

    QString Question() const {
        return u"データファイルが見つかりません。\n"_s + QString::fromStdString(Db().string()) +
               u"\nドライブやフォルダーがつながっているか確かめてください。"_s;
    }

    void ExpectAsked(const FakeDialogs& dialogs, size_t times) {
        ASSERT_EQ(dialogs.Messages().size(), times);
        for (const MessageCall& asked : dialogs.Messages()) {
            EXPECT_EQ(asked.owner, nullptr);
            EXPECT_EQ(asked.caption, u"Kinvarlet"_s);
            EXPECT_EQ(asked.text, Question());
            EXPECT_EQ(asked.icon, MessageIcon::Warning);
            EXPECT_EQ(asked.buttons, MessageButtons::RetryCreateQuit);
        }
    }

    // Nothing was written: no folder or file where the drive's folder belongs, config.ini as it was,
    // and the per-user folder holds only config.ini.
    void ExpectNothingWritten() {
        EXPECT_FALSE(std::filesystem::exists(Drive()));
        EXPECT_EQ(FolderNames(appData.Root() / "mnt"), std::set<std::string>{});
        EXPECT_EQ(ReadBytes(Config()), config);
        EXPECT_EQ(FolderNames(appData.UserFolder()), std::set<std::string>{"config.ini"});
    }

    TempAppData appData;
    FixedClock clock;
    ActingDialogs dialogs;
    std::string config;
};

TEST_F(MissingDatabaseTest, QuitEndsWritingNothing) {
    Unmount();
    dialogs.QueueAnswer(MessageAnswer::Quit);
    Application app(dialogs, clock);
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.Window(), nullptr);
    ExpectAsked(dialogs, 1);
    ExpectNothingWritten();
    Mount();
    EXPECT_EQ(ReadLists(Db()).assets, HouseholdAssets);
}

TEST_F(MissingDatabaseTest, RetryAfterConnectingTheDriveOpensTheData) {
    Unmount();
    // The first time the question comes up the user answers without connecting anything; the
    // second time the drive is connected first.
    int asked = 0;
    dialogs.onMessage = [&] {
        if (++asked == 2) {
            Mount();
        }
    };
    dialogs.QueueAnswer(MessageAnswer::Retry);
    dialogs.QueueAnswer(MessageAnswer::Retry);
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    ExpectAsked(dialogs, 2);
    EXPECT_EQ(app.Store().ledger.AssetList, HouseholdAssets) << "the household's data, not sample data";
    EXPECT_EQ(ReadBytes(Config()), config);
}

TEST_F(MissingDatabaseTest, CreateMakesANewDatabaseThere) {
    // The file alone is gone (its folder is there): 新しく作成 starts as a first start does.
    std::filesystem::remove(Db());
    dialogs.QueueAnswer(MessageAnswer::Create);
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    ExpectAsked(dialogs, 1);
    EXPECT_FALSE(app.Store().ledger.AssetList.empty()) << "the sample data";
    EXPECT_NE(app.Store().ledger.AssetList, HouseholdAssets);
    app.Window()->close();
    EXPECT_EQ(ReadLists(Db()).assets.size(), app.Store().ledger.AssetList.size());
}

// The real question, dismissed without choosing: Escape, the close button and Return all mean
// 終了.
class MissingDatabaseDismissedTest : public MissingDatabaseTest,
                                     public ::testing::WithParamInterface<MessageBoxDriver::Action> {};

TEST_P(MissingDatabaseDismissedTest, EndsWritingNothing) {
    Unmount();
    QtDialogs real;
    Application app(real, clock);
    MessageBoxDriver driver(GetParam());
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(driver.Texts(), QStringList{Question()});
    ExpectNothingWritten();
}

INSTANTIATE_TEST_SUITE_P(Dismissed, MissingDatabaseDismissedTest,
                         ::testing::Values(MessageBoxDriver::PressEscape, MessageBoxDriver::CloseWindow,
                                           MessageBoxDriver::PressDefault));

// Where a missing file is expected, nothing is asked: the very first start, and a SavePath that
// names the old version's CSV file (the database is made beside it).
TEST(MissingDatabaseNotAsked, FirstStartAndAnOldCsvSetting) {
    {
        TempAppData appData;
        FakeDialogs dialogs;
        FixedClock clock;
        Application app(dialogs, clock);
        ASSERT_TRUE(app.Start());
        EXPECT_TRUE(dialogs.Messages().empty());
    }
    {
        TempAppData appData;
        std::filesystem::create_directories(appData.Root() / "old");
        WriteBytes(appData.Root() / "old" / "data.csv", "");
        std::filesystem::create_directories(appData.UserFolder());
        WriteBytes(appData.UserFolder() / "config.ini",
                   "[Settings]\nSavePath=" + (appData.Root() / "old" / "data.csv").string() + "\n");
        FakeDialogs dialogs;
        FixedClock clock;
        Application app(dialogs, clock);
        ASSERT_TRUE(app.Start());
        EXPECT_TRUE(dialogs.Messages().empty());
        EXPECT_TRUE(std::filesystem::exists(appData.Root() / "old" / "kinvarlet.db"));
    }
}

} // namespace

} // namespace kinvarlet
