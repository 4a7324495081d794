#include "app/Application.h"

#include "app/AppIcon.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "store/SafetyCopy.h"
#include "store/Startup.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/ProgramStyle.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QToolTip>
#include <QWindow>

#include <functional>
#include <utility>

namespace kinvarlet {

void PrepareQtApplication(QApplication& app) {
    // On X11 the name is also the window's class, which the menu entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("Kinvarlet"));
    QApplication::setApplicationVersion(QStringLiteral(KINVARLET_VERSION));
    // The menu entry's name without ".desktop", so the desktop matches the window to the entry.
    QApplication::setDesktopFileName(QStringLiteral(KINVARLET_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    InstallJapaneseTranslations(app);
    UseProgramSettingsFolder();
    // Tooltips speak in the window's face, not in whatever the desktop's default font falls back to.
    QToolTip::setFont(ProgramFace(QToolTip::font()));
}

QString ProgramSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kinvarlet");
}

void UseProgramSettingsFolder() {
    // Qt keeps the file dialogs' state (recent folders, view mode) under "QtProject" in the user's
    // settings: in our own folder, not in a file of the desktop's that no one would connect with us.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, ProgramSettingsFolder());
    }
}

QString DamagedDatabaseQuestion(const DamagedDatabaseOffer& offer) {
    const LocalTime& made = offer.copy.made;
    return QStringLiteral("データベースファイルが壊れているため開けませんでした。\n%1\n\n"
                          "%2 のコピーから復元しますか？\n壊れたファイルは %3 として残します。")
        .arg(ToQString(offer.databasePath),
             QString::asprintf("%04d/%02d/%02d %02d:%02d", made.year, made.month, made.day, made.hour, made.minute),
             ToQString(offer.keptName));
}

QString MissingDatabaseQuestion(const std::u16string& path) {
    return QStringLiteral("データファイルが見つかりません。\n%1\nドライブやフォルダーがつながっているか確かめてください。")
        .arg(ToQString(path));
}

QString DamagedWithoutCopyText() {
    return ToQString(StartupFailedText) + QStringLiteral("\nコピーの保存先: ") + ToQString(SafetyCopyFolder());
}

Application::Application(Dialogs& dialogs, const Clock& clock) : context_{store_, dialogs, clock, {}, {}} {}

Application::~Application() {
    Shutdown();
    window_.reset();
}

StartQuestions Application::Questions() {
    // There is no window to own a question: it is asked before the window, or with it hidden.
    StartQuestions questions;
    questions.now = context_.clock.Now();
    questions.restoreDamaged = [this](const DamagedDatabaseOffer& offer) {
        // No, the default, is what Escape and the close button mean too: nothing is touched.
        return context_.dialogs.Message(nullptr, ToQString(AppCaption), DamagedDatabaseQuestion(offer),
                                        MessageIcon::Warning, MessageButtons::YesNoSafeNo) == MessageAnswer::Yes;
    };
    questions.missingDatabase = [this](const std::u16string& path) {
        // 終了, the default, is what Escape and the close button mean too: nothing is written.
        switch (context_.dialogs.Message(nullptr, ToQString(AppCaption), MissingDatabaseQuestion(path),
                                         MessageIcon::Warning, MessageButtons::RetryCreateQuit)) {
        case MessageAnswer::Retry:
            return MissingDatabaseAnswer::Retry;
        case MessageAnswer::Create:
            return MissingDatabaseAnswer::Create;
        default:
            return MissingDatabaseAnswer::Quit;
        }
    };
    return questions;
}

void Application::TellStartFailure(StartFailure failure) {
    switch (failure) {
    case StartFailure::InUse:
        context_.dialogs.Message(nullptr, ToQString(AppCaption), ToQString(DatabaseInUseText), MessageIcon::Warning,
                                 MessageButtons::Ok);
        break;
    case StartFailure::Damaged:
        context_.dialogs.Message(nullptr, ToQString(AppCaption), DamagedWithoutCopyText(), MessageIcon::Error,
                                 MessageButtons::Ok);
        break;
    case StartFailure::Declined: // the user's own answer: nothing more to say
        break;
    case StartFailure::None:
    case StartFailure::CannotOpen:
        context_.dialogs.Message(nullptr, ToQString(AppCaption), ToQString(StartupFailedText), MessageIcon::Error,
                                 MessageButtons::Ok);
        break;
    }
}

namespace {

// Calls back once, right after the window's first paint has reached the screen: its platform
// window is exposed (painted and flushed there and then), and the call is queued behind that.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> call)
        : QObject(&window), window_(window), call_(std::move(call)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            window_.windowHandle()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] {
                const std::function<void()> call = std::move(call_);
                deleteLater();
                call();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> call_;
};

} // namespace

bool Application::Start(SoundnessCheck check) {
    if (window_) {
        return true;
    }
    UseProgramStyle();
    context_.fonts = CreateFonts();
    const StartResult started = StartData(store_, Questions(), check);
    if (!started) {
        TellStartFailure(started.failure);
        return false;
    }
    window_ = std::make_unique<MainWindow>(context_);
    window_->SetCloseCheck([this] { return SaveBeforeClosing(); });
    QObject::connect(window_.get(), &MainWindow::Closed, window_.get(), [this] { Shutdown(); });
    running_ = true;
    checkPending_ = started.checkPending;
    if (checkPending_) {
        new AfterFirstPaint(*window_, [this] { FinishStart(); });
    } else {
        MakeDailyCopy(store_, context_.clock.Now());
    }
    return true;
}

bool Application::FinishStart() {
    if (!checkPending_) {
        return running_;
    }
    checkPending_ = false;
    bool restored = false;
    if (const StartFailure failure = FinishSoundnessCheck(store_, Questions(), restored); failure != StartFailure::None) {
        // The lists of the damaged file are gone and nothing is left to save: the run ends.
        running_ = false;
        window_->hide();
        TellStartFailure(failure);
        QCoreApplication::quit();
        return false;
    }
    if (restored) {
        context_.refreshers.RefreshAll();
    }
    // The data as the day's first start found them. A copy that cannot be made does not keep the
    // user from working; the next start tries again.
    MakeDailyCopy(store_, context_.clock.Now());
    return true;
}

bool Application::SaveBeforeClosing() {
    if (checkPending_ && !FinishStart()) {
        return true;
    }
    if (!running_ || SavePending(store_)) {
        return true;
    }
    // Only いいえ itself throws the changes away: a hurried Enter, Escape or the box's close button
    // keep the window open with the data.
    closingWithoutUnsaved_ = context_.dialogs.Message(window_.get(), ToQString(AppCaption),
                                                      ToQString(ClosingUnsavedText), MessageIcon::Warning,
                                                      MessageButtons::YesNoSafeYes) == MessageAnswer::No;
    return closingWithoutUnsaved_;
}

void Application::Shutdown() {
    // A window closed before its first paint: nothing is written to a file not yet checked.
    if (checkPending_ && !FinishStart()) {
        return;
    }
    if (!running_) {
        return;
    }
    running_ = false;
    if (closingWithoutUnsaved_) {
        CloseData(store_); // the user chose to go without what could not be saved
        return;
    }
    // Written already when the window closed; going away with the window still open, nobody is
    // left to ask.
    ShutdownData(store_);
}

} // namespace kinvarlet
