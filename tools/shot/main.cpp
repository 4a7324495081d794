// kinvarlet-shot OUTDIR: pictures of every panel of the real program, for people and for checks.
// Runs the program's own start-up on the usual per-user folder, renders the main window with each
// panel shown in turn, writes the texts it painted to texts.tsv, shuts down and lists the files.
// It never waits for a person: messages go to standard error and take their default answer.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "tools/shot/Pictures.h"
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

} // namespace

} // namespace kinvarlet

using namespace kinvarlet;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kinvarlet-shot OUTDIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    // Nothing is ever shown: render without a display, the same on every machine.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PrepareQtApplication(app);

    StderrDialogs dialogs;
    SystemClock clock;
    Application kinvarlet(dialogs, clock);
    if (!kinvarlet.Start()) {
        return 1;
    }
    const PicturesResult result = WritePictures(*kinvarlet.Window(), outDir);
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
