#pragma once

#include "store/DataStore.h"
#include "ui/AppContext.h"

#include <memory>

class MainWindow;
class QApplication;

// What every process of ours sets before its window: the name, version and desktop file name,
// the icon and Qt's own Japanese texts.
void PrepareQtApplication(QApplication& app);

// The running program: its data, fonts and seams, and the main window. The program, the picture
// tool and the tests all start and stop through here, so they run the same sequence.
class Application {
public:
    Application(Dialogs& dialogs, const Clock& clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The fonts, the data start-up, then the main window (created, not shown). False when the
    // database cannot be used: the user has been told and no window exists.
    bool Start();
    // What a failed save left pending written and the database closed; runs once, when the window
    // closes (or when the application goes away with its window still open).
    void Shutdown();

    MainWindow* Window() const { return window_.get(); }
    DataStore& Store() { return store_; }
    AppContext& Context() { return context_; }

private:
    DataStore store_;
    AppContext context_;
    std::unique_ptr<MainWindow> window_;
    bool running_ = false;
};

// The message of a start-up whose database cannot be opened.
inline constexpr char16_t StartupFailedText[] = u"データベースを開けませんでした。";
