// kinvarlet-shot [--now "YYYY-MM-DD HH:MM"] OUTDIR: pictures of every panel of the real program,
// for people and for checks. Runs the program's own start-up on the usual per-user folder, renders
// the main window with each panel shown in turn, writes the texts it painted to texts.tsv, shuts
// down and lists the files. With --now the program sees that moment instead of the system clock.
// It never waits for a person: messages go to standard error and take their default answer.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "tools/shot/Pictures.h"
#include "tools/shot/ShotOptions.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace kinvarlet {

namespace {

const char* IconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return "information";
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Error:
        return "error";
    case MessageIcon::Question:
        return "question";
    }
    return "none";
}

// Prints each message and takes its default (first) button; file dialogs are cancelled.
class StderrDialogs : public Dialogs {
public:
    MessageAnswer Message(QWidget*, const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override {
        std::fprintf(stderr, "[%s] %s: %s\n", IconName(icon), caption.toUtf8().constData(),
                     text.toUtf8().constData());
        return DefaultAnswer(buttons);
    }
    std::optional<QString> SaveFileName(const FileDialogRequest& request) override {
        std::fprintf(stderr, "[file dialog] %s: cancelled\n", request.title.toUtf8().constData());
        return std::nullopt;
    }
    std::optional<QString> OpenFileName(const FileDialogRequest& request) override {
        std::fprintf(stderr, "[file dialog] %s: cancelled\n", request.title.toUtf8().constData());
        return std::nullopt;
    }
};

// The moment given with --now, standing still for the whole run.
class StillClock : public Clock {
public:
    explicit StillClock(LocalTime now) : now_(now) {}
    LocalTime Now() const override { return now_; }

private:
    LocalTime now_;
};

} // namespace

} // namespace kinvarlet

using namespace kinvarlet;

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const std::optional<ShotOptions> options = ParseShotArguments(arguments);
    if (!options) {
        std::fprintf(stderr, "usage: kinvarlet-shot [--now \"YYYY-MM-DD HH:MM\"] OUTDIR\n");
        return 2;
    }
    // Nothing is ever shown: render without a display, the same on every machine.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PrepareQtApplication(app);

    StderrDialogs dialogs;
    SystemClock systemClock;
    std::optional<StillClock> stillClock;
    if (options->now) {
        stillClock.emplace(*options->now);
    }
    const Clock& clock = stillClock ? static_cast<const Clock&>(*stillClock) : systemClock;
    Application kinvarlet(dialogs, clock);
    if (!kinvarlet.Start()) {
        return 1;
    }
    const PicturesResult result = WritePictures(*kinvarlet.Window(), options->outDir);
    kinvarlet.Window()->close();
    for (const QString& file : result.files) {
        std::printf("%s\n", file.toUtf8().constData());
    }
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "kinvarlet-shot: %s\n", result.error.toUtf8().constData());
        return 1;
    }
    return 0;
}
