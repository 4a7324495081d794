// Kinvarlet: a household's total assets and incomes, with the spending they imply.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "ui/Clock.h"
#include "ui/QtDialogs.h"

#include <QApplication>

using namespace kinvarlet;

int main(int argc, char** argv) {
    // The program takes no options: not even Qt's own are read from the command line.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    PrepareQtApplication(app);

    QtDialogs dialogs;
    SystemClock clock;
    Application kinvarlet(dialogs, clock);
    if (kinvarlet.Start()) {
        kinvarlet.Window()->show();
        QApplication::exec();
    }
    // The program has no failure exit: a start-up that could not open the data has said so.
    return 0;
}
