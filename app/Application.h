#pragma once

#include "store/DamagedStart.h"
#include "store/DataStore.h"
#include "store/Startup.h"
#include "ui/AppContext.h"

#include <memory>

class QApplication;
class QString;

namespace kinvarlet {

class MainWindow;

// What every process of ours sets before its window: the name, version and desktop file name,
// the icon and Qt's own Japanese texts.
void PrepareQtApplication(QApplication& app);

// Where Qt's own per-user settings go ($XDG_CONFIG_HOME/Kinvarlet, else ~/.config/Kinvarlet), and
// the call that sends them there; PrepareQtApplication makes it before any dialog exists.
QString ProgramSettingsFolder();
void UseProgramSettingsFolder();

// The running program: its data, fonts and seams, and the main window. The program, the picture
// tool and the tests all start and stop through here, so they run the same sequence.
class Application {
public:
    Application(Dialogs& dialogs, const Clock& clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The fonts, the data start-up, then the main window (created, not shown). False when the
    // database cannot be used or another Kinvarlet has it open: the user has been told and no
    // window exists. With SoundnessCheck::Deferred (the program's own start) the file's check
    // waits for the window's first paint, and the day's safety copy for the check (FinishStart).
    bool Start(SoundnessCheck check = SoundnessCheck::Now);
    // The check a deferred start left, then the day's safety copy; called by itself right after
    // the first paint, and before anything is saved at the close. A damaged file is handled as a
    // start handles it (the window hidden first); when the run cannot go on, the user has been
    // told, the application is asked to quit and false is returned. True when nothing was pending.
    bool FinishStart();
    // Asked when the user closes the window: writes what a failed save left pending (nothing when
    // every change was saved) and, when that fails, asks whether to close anyway (losing the
    // unsaved changes) or stay open and try again later. True when the window may close.
    bool SaveBeforeClosing();
    // The data side of shutdown (ShutdownData: what is pending written, then the database closed
    // and its lock given up), or only the closing when the user chose to go without the unsaved
    // changes; runs once, when the window closes (or when the application goes away with its
    // window still open).
    void Shutdown();

    MainWindow* Window() const { return window_.get(); }
    DataStore& Store() { return store_; }
    AppContext& Context() { return context_; }

private:
    StartQuestions Questions();
    void TellStartFailure(StartFailure failure);

    DataStore store_;
    AppContext context_;
    std::unique_ptr<MainWindow> window_;
    bool running_ = false;
    bool closingWithoutUnsaved_ = false;
    bool checkPending_ = false;
};

// The message of a start-up whose database cannot be opened.
inline constexpr char16_t StartupFailedText[] = u"データベースを開けませんでした。";

// The question of a start on a damaged database file when a safety copy can be restored.
QString DamagedDatabaseQuestion(const DamagedDatabaseOffer& offer);

// The question of a start that does not find the database file config.ini names.
QString MissingDatabaseQuestion(const std::u16string& path);

// The message of a start on a damaged database file when no safety copy can be restored: the
// start-up failure and where the copies are kept.
QString DamagedWithoutCopyText();

// The message of a start-up on a database file another Kinvarlet has open.
inline constexpr char16_t DatabaseInUseText[] =
    u"このデータファイルは、すでに別の Kinvarlet ウィンドウで開かれています。\n"
    u"開いているウィンドウをお使いください。";

// The question when the window closes and the data could not be saved; Yes keeps the window open.
inline constexpr char16_t ClosingUnsavedText[] =
    u"変更をデータベースファイルに保存できませんでした。\n"
    u"このまま終了すると、保存されていない変更は失われます。\n\n"
    u"ウィンドウを開いたままにしますか？\n"
    u"「はい」: ディスクの空きを作るか、ファイルを使っているほかのプログラムを閉じてから、"
    u"もう一度ウィンドウを閉じると保存をやり直します。\n"
    u"「いいえ」: 変更を保存せずに終了します。";

} // namespace kinvarlet
