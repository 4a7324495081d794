/*
 * Starts, closes and destroys the application on a temporary data folder, then checks what is left
 * on disk, in memory and on screen. Dialog answers are queued before the step that asks, and the
 * messages shown are read back after it. A second database connection plays the other program: its
 * open transaction makes a save fail, and ending it lets the next save through. Results are read
 * back through a separate connection, so a test sees what really reached the file and not the
 * application's own lists. The later tests follow one unsaved record through the closing question,
 * down to a store left with no file to save to.
 */
#include "app/Application.h"
#include "app/MainWindow.h"
#include "panels/assets/AssetPanel.h"
#include "panels/settings/SettingsPanel.h"
#include "support/ChildProcess.h"
#include "support/EntryPanelDriver.h"
#include "support/FakeDialogs.h"
#include "support/FixedClock.h"
#include "support/MessageBoxDriver.h"
#include "support/TestApp.h"
#include "support/TempAppData.h"
#include "store/OpenStore.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QString>

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

using storetest::HoldsBytes;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::U16;

// The rows a first start puts in the file, in the form AssetRows prints them: date, amount, memo.
// A row ending in a bar has an empty memo.
const std::vector<std::string> SampleAssets{"20260403|3250000|", "20260215|3165000|給料日", "20260110|3200000|",
                                            "20251002|3080000|"};
// Incomes carry a category number between amount and memo, so 20260405|70000|1|業務委託 is 70000 in
// category 1 on 5 April 2026.
const std::vector<std::string> SampleIncomes{"20260425|250000|0|", "20260405|70000|1|業務委託",
                                             "20260325|250000|0|", "20260225|250000|0|"};
// Newest first: the newest record of a date has the largest id.
constexpr const char* AssetRows = "SELECT ymd || '|' || amount || '|' || memo FROM assets ORDER BY id DESC;";
// In SQL, || gives NULL when one of its parts is NULL. A match on a row such as 20260425|250000|0|
// therefore also shows that the empty memo is stored as an empty string.
constexpr const char* IncomeRows =
    "SELECT ymd || '|' || amount || '|' || category || '|' || memo FROM incomes ORDER BY id DESC;";

// A registration whose save fails: another program holds the file's write lock meanwhile.
void RegisterWhileLocked(Application& app) {
    OtherConnection other(app.Store().paths.DatabasePath);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first write,
    // and both registrations would then go through.
    other.Exec("BEGIN IMMEDIATE;");
    EXPECT_FALSE(RegisterAsset(app.Store(), Asset(2026, 5, 1, 3300000)));
    EXPECT_FALSE(RegisterIncome(app.Store(), Income(2026, 5, 1, 1000, 2)));
    // Nothing was written in this transaction, so the commit just releases the lock. From here on
    // a new save can succeed and write both records.
    other.Exec("COMMIT;");
}

// Puts the new row in front because the expected lists run from newest to oldest.
// With("20260501|3300000|", SampleAssets) gives five rows, the May one first.
std::vector<std::string> With(const std::string& first, const std::vector<std::string>& rest) {
    std::vector<std::string> rows{first};
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// Looks through Qt's own list of top-level widgets, hidden ones included, so it also finds a main
// window that the application built but does not report through Window().
bool AnyMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<MainWindow*>(w)) {
            return true;
        }
    }
    return false;
}

// The one message shown, with the program's caption.
void ExpectOnlyMessage(const FakeDialogs& dialogs, const QWidget* owner, const QString& text, MessageIcon icon,
                       MessageButtons buttons) {
    // The assertion keeps front() from running on an empty list. It leaves this helper alone: the
    // calling test goes on after the failure.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const MessageCall& message = dialogs.Messages().front();
    EXPECT_EQ(message.owner, owner);
    EXPECT_EQ(message.caption, u"Kinvarlet"_s);
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.icon, icon);
    EXPECT_EQ(message.buttons, buttons);
}

TEST(Startup, UnopenableDatabaseShowsOneMessageAndNoWindow) {
    TempAppData appData;
    const std::filesystem::path missing = appData.Root() / "missing" / "deeper" / "still";
    // The folder has to exist before config.ini is written, since an output stream does not create
    // folders.
    std::filesystem::create_directories(appData.UserFolder());
    const std::string config = "[Settings]\nSavePath=" + (missing / "kinvarlet.db").string() + "\n";
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before Start reads it.
    std::ofstream(appData.UserFolder() / "config.ini") << config;

    FakeDialogs dialogs;
    FixedClock clock;
    Application app(dialogs, clock);
    // The file is not there: asked first, and told to make a new one where it cannot be made.
    dialogs.QueueAnswer(MessageAnswer::Create);
    EXPECT_FALSE(app.Start());

    // Two messages are expected: the question whether to retry, create or quit, answered with
    // Create, and then the error that no database could be opened.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages().front().buttons, MessageButtons::RetryCreateQuit);
    const MessageCall& told = dialogs.Messages().back();
    EXPECT_EQ(told.owner, nullptr);
    EXPECT_EQ(told.caption, u"Kinvarlet"_s);
    EXPECT_EQ(told.text, u"データベースを開けませんでした。"_s);
    EXPECT_EQ(told.icon, MessageIcon::Error);
    EXPECT_EQ(told.buttons, MessageButtons::Ok);
    EXPECT_EQ(app.Window(), nullptr);
    EXPECT_FALSE(AnyMainWindow());
    // Nothing written: no folder, no database, config.ini as it was.
    EXPECT_FALSE(std::filesystem::exists(appData.Root() / "missing"));
    EXPECT_EQ(ReadBytes(appData.UserFolder() / "config.ini"), config);
}

TEST(Startup, FirstStartOfTheDayKeepsACopy) {
    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock(LocalTime{2026, 12, 15, 8, 5, 0});
    // The date in the name comes from the fixed clock: 15 December 2026 gives 20261215.
    const std::filesystem::path daily = appData.UserFolder() / "backups" / "kinvarlet_daily_20261215.db";
    {
        // This application has to be gone before the next one starts, because a data file already
        // held by a running copy is refused.
        Application app(dialogs, clock);
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(std::filesystem::exists(daily));
        OtherConnection copy(daily);
        // The copy already holds the sample rows, so it is made after the seeding and not from an
        // empty database.
        EXPECT_EQ(copy.Column(AssetRows), SampleAssets);
        EXPECT_EQ(copy.Column(IncomeRows), SampleIncomes);
    }
    const std::string first = ReadBytes(daily);
    Application again(dialogs, clock);
    ASSERT_TRUE(again.Start());
    // The clock has not moved, so this is a second start on the same day. Comparing bytes catches
    // a copy replaced by different contents, which a check for existence would miss.
    EXPECT_EQ(ReadBytes(daily), first) << "one copy a day";
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(Startup, FirstStartSeedsTheSampleDataBeforeTheWindowExists) {
    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock;
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.Window(), nullptr);
    EXPECT_FALSE(app.Window()->isVisible()); // the caller shows it
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(app.Store().ledger.AssetList.size(), 4u);
    EXPECT_EQ(app.Store().ledger.IncomeList.size(), 4u);
    EXPECT_EQ(app.Context().fonts.FontLarge.pixelSize(), 20);
    // Another connection sees committed data alone, so finding the rows here shows that the
    // seeding has reached the file while the application is still running.
    OtherConnection db(app.Store().paths.DatabasePath);
    EXPECT_EQ(db.Column(AssetRows), SampleAssets);
    EXPECT_EQ(db.Column(IncomeRows), SampleIncomes);
    EXPECT_TRUE(std::filesystem::exists(appData.UserFolder() / "config.ini"));
}

TEST(Shutdown, ClosingTheWindowWritesWhatAFailedSaveLeftPending) {
    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock;
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    const std::u16string path = app.Store().paths.DatabasePath;
    // Leaves one asset and one income in the lists but not in the file. The lock is already
    // released when this returns, so the save at closing can work.
    RegisterWhileLocked(app);
    EXPECT_TRUE(app.Window()->close());
    EXPECT_FALSE(app.Store().db); // closed
    OtherConnection db(path);
    EXPECT_EQ(db.Column(AssetRows), With("20260501|3300000|", SampleAssets));
    EXPECT_EQ(db.Column(IncomeRows), With("20260501|1000|2|", SampleIncomes));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(Shutdown, GoingAwayWithTheWindowOpenSavesToo) {
    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock;
    // Declared outside the block because it is needed after the application has been destroyed.
    std::u16string path;
    {
        Application app(dialogs, clock);
        ASSERT_TRUE(app.Start());
        path = app.Store().paths.DatabasePath;
        // Nothing closes the window after this. The end of the block destroys the application, and
        // that alone has to write the two pending records.
        RegisterWhileLocked(app);
    }
    OtherConnection db(path);
    EXPECT_EQ(db.Column(AssetRows), With("20260501|3300000|", SampleAssets));
    EXPECT_EQ(db.Column(IncomeRows), With("20260501|1000|2|", SampleIncomes));
}

TEST(Startup, SecondCopyOnTheSameFileSaysSoAndTouchesNothing) {
    TempAppData appData;
    ChildProcess first(KINVARLET_TEST_HOLDER, {"start"});
    // Waiting for this line makes sure the other process has finished its start, so the bytes read
    // next are those of a settled file and not of one still being set up.
    ASSERT_EQ(first.ReadLine(), "started");
    const auto db = appData.UserFolder() / "kinvarlet.db";
    const std::string database = ReadBytes(db);
    const std::string config = ReadBytes(appData.UserFolder() / "config.ini");

    FakeDialogs dialogs;
    FixedClock clock;
    Application app(dialogs, clock);
    EXPECT_FALSE(app.Start());
    ExpectOnlyMessage(dialogs, nullptr,
                      u"このデータファイルは、すでに別の Kinvarlet ウィンドウで開かれています。\n"
                      u"開いているウィンドウをお使いください。"_s,
                      MessageIcon::Warning, MessageButtons::Ok);
    EXPECT_EQ(app.Window(), nullptr);
    EXPECT_FALSE(AnyMainWindow());
    EXPECT_EQ(ReadBytes(db), database);
    EXPECT_EQ(ReadBytes(appData.UserFolder() / "config.ini"), config);
}

// The window closes while another program holds the file, so the last save fails.
class ClosingUnsavedTest : public ::testing::Test {
public:
    // Leaves each test with a running application, one unsaved record in its list and the file
    // still held by the other connection. A test has to roll that transaction back before it
    // expects a save to work.
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        path = app.Store().paths.DatabasePath;
        // Another program holds the file, so a registration's save fails: in the list, pending,
        // not in the file.
        other = std::make_unique<OtherConnection>(std::filesystem::path(path));
        other->Exec("BEGIN EXCLUSIVE;");
        ASSERT_FALSE(RegisterAsset(app.Store(), Asset(2026, 5, 1, 3300000, u"未保存")));
        ASSERT_TRUE(AssetsPending(app.Store()));
    }

    // Opens a new connection for each call. The tests call it after the rollback, because an
    // exclusive transaction can keep readers out as well.
    std::vector<std::string> FileAssets() {
        OtherConnection check(path);
        return check.Column(AssetRows);
    }

    TestApp app;
    std::u16string path;
    // A pointer, since the path to connect to is not known until the application has started. As
    // the last member it is destroyed first, before the application.
    std::unique_ptr<OtherConnection> other;
};

// Yes is the answer that keeps the window and the data, and No is the one that loses the change.
// Several tests compare against this exact wording.
const QString ClosingUnsaved =
    u"変更をデータベースファイルに保存できませんでした。\n"
    u"このまま終了すると、保存されていない変更は失われます。\n\n"
    u"ウィンドウを開いたままにしますか？\n"
    u"「はい」: ディスクの空きを作るか、ファイルを使っているほかのプログラムを閉じてから、"
    u"もう一度ウィンドウを閉じると保存をやり直します。\n"
    u"「いいえ」: 変更を保存せずに終了します。"_s;

void ExpectClosingQuestion(const FakeDialogs& dialogs, QWidget* window) {
    ExpectOnlyMessage(dialogs, window, ClosingUnsaved, MessageIcon::Warning, MessageButtons::YesNoSafeYes);
}

TEST_F(ClosingUnsavedTest, StayingOpenKeepsTheDataAndTheNextCloseSaves) {
    app.dialogs.QueueAnswer(MessageAnswer::Yes);
    // close() returns false when the window refuses to close, which is what the Yes answer leads
    // to.
    EXPECT_FALSE(app.Window().close());
    ExpectClosingQuestion(app.dialogs, &app.Window());
    EXPECT_TRUE(app.Store().db) << "still open";
    EXPECT_EQ(app.Store().ledger.AssetList.front().amount, 3300000);

    other->Exec("ROLLBACK;"); // the other program lets go
    // Forgets the first question, so that the check for no messages speaks for the second close
    // alone.
    app.dialogs.Clear();
    EXPECT_TRUE(app.Window().close());
    EXPECT_TRUE(app.dialogs.Messages().empty());
    EXPECT_FALSE(app.Store().db);
    EXPECT_EQ(FileAssets().front(), "20260501|3300000|未保存");
}

// Ctrl+W and Ctrl+Q close the window as its close button does: the question first.
TEST_F(ClosingUnsavedTest, CtrlWAndCtrlQCloseAsTheCloseButtonDoes) {
    // The window has to be shown and active, or the key presses would not reach its shortcuts.
    ASSERT_TRUE(app.ShowActive());
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_Q}) {
        app.dialogs.Clear();
        // Yes keeps the window open, which is what lets the second key be tried on the same window
        // and the same unsaved record.
        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        QTest::keyClick(&app.Window(), key, Qt::ControlModifier);
        ExpectClosingQuestion(app.dialogs, &app.Window());
        EXPECT_TRUE(app.Window().isVisible()) << "kept open";
    }
    other->Exec("ROLLBACK;");
    app.dialogs.Clear();
    QTest::keyClick(&app.Window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(app.dialogs.Messages().empty());
    EXPECT_FALSE(app.Window().isVisible());
    EXPECT_FALSE(app.Store().db) << "closed and saved";
    EXPECT_EQ(FileAssets().front(), "20260501|3300000|未保存");
}

TEST_F(ClosingUnsavedTest, ClosingAnywayEndsWithoutTheUnsavedChange) {
    app.dialogs.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(app.Window().close());
    ExpectClosingQuestion(app.dialogs, &app.Window());
    EXPECT_FALSE(app.Store().db);
    // The hold on the data file is given up even though the last save failed, so the file is free
    // for another start.
    EXPECT_FALSE(app.Store().lock.Held());
    other->Exec("ROLLBACK;");
    EXPECT_EQ(FileAssets(), SampleAssets);
}

// The same question on the real message box, dismissed without choosing a button: that must never
// throw the unsaved change away.
class ClosingUnsavedDismissedTest : public ::testing::TestWithParam<MessageBoxDriver::Action> {
public:
    TempAppData appData;
    QtDialogs dialogs;
    FixedClock clock;
    // Declared last because members are built in the order of declaration, and the application is
    // constructed from the dialogs and the clock.
    Application app{dialogs, clock};
};

TEST_P(ClosingUnsavedDismissedTest, KeepsTheWindowOpenWithTheChange) {
    ASSERT_TRUE(app.Start());
    const std::u16string path = app.Store().paths.DatabasePath;
    OtherConnection other{std::filesystem::path(path)};
    other.Exec("BEGIN EXCLUSIVE;");
    ASSERT_FALSE(RegisterAsset(app.Store(), Asset(2026, 5, 1, 3300000, u"未保存")));
    {
        // The driver has to be in place before close(), which does not return until the message
        // box has been dismissed.
        MessageBoxDriver driver(GetParam());
        EXPECT_FALSE(app.Window()->close());
        EXPECT_EQ(driver.Texts(), QStringList{ClosingUnsaved});
    }
    EXPECT_TRUE(app.Store().db) << "still open";
    EXPECT_EQ(app.Store().ledger.AssetList.front().memo.Str(), u"未保存");

    other.Exec("ROLLBACK;");
    EXPECT_TRUE(app.Window()->close()) << "saved this time";
    OtherConnection check{std::filesystem::path(path)};
    EXPECT_EQ(check.Column(AssetRows).front(), "20260501|3300000|未保存");
}

INSTANTIATE_TEST_SUITE_P(Dismissed, ClosingUnsavedDismissedTest,
                         ::testing::Values(MessageBoxDriver::PressEscape, MessageBoxDriver::CloseWindow,
                                           MessageBoxDriver::PressDefault),
                         [](const auto& info) {
                             // Gives each case a readable ending in place of a number, such as
                             // Escape. PressDefault leaves the switch and gets Return from the
                             // line after it, so a value is returned on every path.
                             switch (info.param) {
                             case MessageBoxDriver::PressEscape:
                                 return "Escape";
                             case MessageBoxDriver::CloseWindow:
                                 return "CloseButton";
                             case MessageBoxDriver::PressDefault:
                                 break;
                             }
                             return "Return";
                         });

// A move that fails on its target while another program holds the old file, so that the old file
// cannot be opened again either: the move's failure is told as ever, and from then on every save
// is a failed save, told as one, up to the question when the window closes. Neither file is written.
TEST(Shutdown, FailedMoveThatCannotReopenTheOldFileSavesNowhere) {
    TestApp app;
    ASSERT_TRUE(app.Start());
    const std::filesystem::path oldFile(app.Store().paths.DatabasePath);
    const std::filesystem::path target = app.appData.Root() / "busy.db";
    {
        // Makes the target a real database first, so that the move meets a busy file and not a
        // missing one. The handle's block ends before the locks are taken.
        DatabaseHandle prepare;
        ASSERT_TRUE(OpenDatabase(prepare, U16(target)));
    }
    {
        OtherConnection onTarget(target);
        onTarget.Exec("BEGIN IMMEDIATE;");
        OtherConnection onOld(oldFile);
        onOld.Exec("BEGIN EXCLUSIVE;");
        app.dialogs.QueueFileName(QString::fromStdString(target.string()));
        app.Window().Settings()->ChangeSaveLocation();
        onOld.Exec("COMMIT;");
        // Both locks are gone from here on. The failed saves below therefore come from the store
        // having no open file, not from a file that is still busy.
        onTarget.Exec("COMMIT;");
    }
    ExpectOnlyMessage(app.dialogs, app.Window().Settings(), u"保存場所の変更に失敗しました。"_s, MessageIcon::Error,
                      MessageButtons::Ok);
    // Taken once the move has failed and the locks are released. The comparison at the end covers
    // the later registration and the closing of the window.
    const std::string oldBytes = ReadBytes(oldFile);
    const std::string targetBytes = ReadBytes(target);

    app.dialogs.Clear();
    app.Window().show();
    app.Window().ShowPanel(PanelAssetInput);
    EntryPanelDriver assets(*app.Window().Assets());
    app.dialogs.QueueAnswer(MessageAnswer::Ok);
    assets.Enter(2026, 5, 2, u"3310000"_s);
    // Two messages come from one entry, and the second is the failed save. The assertion also
    // guards the index below.
    ASSERT_EQ(app.dialogs.Messages().size(), 2u);
    EXPECT_EQ(app.dialogs.Messages()[1].text,
              u"変更をデータベースファイルに保存できませんでした。\n"
              u"変更は一覧に残っており、次に保存できたときにまとめて書き込まれます。"_s);
    EXPECT_EQ(assets.Cell(0, 1), u"￥3,310,000"_s) << "the change stays in the list";

    app.dialogs.Clear();
    // No lets the window close without saving. The question still appears here although no other
    // program holds either file.
    app.dialogs.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(app.Window().close());
    ExpectClosingQuestion(app.dialogs, &app.Window());
    EXPECT_TRUE(HoldsBytes(oldFile, oldBytes));
    EXPECT_TRUE(HoldsBytes(target, targetBytes));
}

} // namespace

} // namespace kinvarlet
