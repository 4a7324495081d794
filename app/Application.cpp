#include "app/Application.h"

#include "app/AppIcon.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "store/Startup.h"
#include "ui/Dialogs.h"

#include <QApplication>

void PrepareQtApplication(QApplication& app) {
    // On X11 the name is also the window's class, which the menu entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("Kinvarlet"));
    QApplication::setApplicationVersion(QStringLiteral(KINVARLET_VERSION));
    // The menu entry's name without ".desktop", so the desktop matches the window to the entry.
    QApplication::setDesktopFileName(QStringLiteral(KINVARLET_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    InstallJapaneseTranslations(app);
}

Application::Application(Dialogs& dialogs, const Clock& clock) : context_{store_, dialogs, clock, {}, {}} {}

Application::~Application() {
    Shutdown();
    window_.reset();
}

bool Application::Start() {
    if (window_) {
        return true;
    }
    context_.fonts = CreateFonts();
    if (!StartData(store_)) {
        // There is no window yet to own the message.
        context_.dialogs.Message(nullptr, QString::fromUtf16(AppCaption), QString::fromUtf16(StartupFailedText),
                                 MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    window_ = std::make_unique<MainWindow>(context_);
    QObject::connect(window_.get(), &MainWindow::Closed, window_.get(), [this] { Shutdown(); });
    running_ = true;
    return true;
}

void Application::Shutdown() {
    if (!running_) {
        return;
    }
    running_ = false;
    ShutdownData(store_);
}
