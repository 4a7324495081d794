// Kinvarlet: a household's total assets and incomes, with the spending they imply.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "ui/Clock.h"
#include "ui/QtDialogs.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

using namespace kinvarlet;

int main(int argc, char** argv) {
    // Read before Qt starts: --version and --help need no display and touch no file.
    const CommandLine command = ReadCommandLine(std::vector<std::string>(argv, argv + argc));
    switch (command.action) {
    case CommandLineAction::Version:
        std::printf("%s\n", VersionLine().c_str());
        return 0;
    case CommandLineAction::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case CommandLineAction::Refuse:
        std::fprintf(stderr, "kinvarlet: このオプションは使えません / unrecognized option: %s\n\n%s",
                     command.problem.c_str(), UsageText().c_str());
        return CommandLineErrorStatus;
    case CommandLineAction::Run:
        break;
    }

    // Qt reads its own options (-platform, -style, …) from what is left; the strings live as long
    // as the application.
    std::vector<std::string> qtArguments = command.qtArguments;
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArguments) {
        qtArgv.push_back(argument.data());
    }
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    QApplication app(qtArgc, qtArgv.data());
    PrepareQtApplication(app);

    QtDialogs dialogs;
    SystemClock clock;
    Application kinvarlet(dialogs, clock);
    // The file is checked right after the first paint: the window shows as soon as the data are read.
    if (kinvarlet.Start(SoundnessCheck::Deferred)) {
        kinvarlet.Window()->show();
        QApplication::exec();
    }
    // The program has no failure exit: a start-up that could not open the data has said so.
    return 0;
}
