#include "support/MessageBoxDriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace kinvarlet {

MessageBoxDriver::MessageBoxDriver(Action action) : action_(action) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(0);
}

MessageBoxDriver::~MessageBoxDriver() {
    timer_.stop();
}

void MessageBoxDriver::Poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) {
            continue;
        }
        if (box != handled_) {
            texts_.append(box->text()); // once, even should the box ignore the action
            handled_ = box;
        }
        switch (action_) {
        case PressEscape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case CloseWindow:
            box->close(); // as the window system's close button does: a close event
            break;
        case PressDefault:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        }
        return;
    }
}

} // namespace kinvarlet
