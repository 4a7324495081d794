// The floor of a start: the least a Qt Widgets program does to paint an empty window of the main
// window's size. bench/startup.sh times it beside the real program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(1020, 680);
    window.show();
    return app.exec();
}
