#pragma once

// The program's real message boxes (QtDialogs) answered as a person would, for the tests that
// must show what a key or the window's close button means:
//     MessageBoxDriver driver(MessageBoxDriver::PressEscape);
//     ... something that shows a message box and waits for its answer ...
//     EXPECT_EQ(driver.Texts(), QStringList{...});
// Every box that comes up while the driver lives is dismissed the same way.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace kinvarlet {

class MessageBoxDriver {
public:
    enum Action {
        PressEscape,      // the Escape key
        CloseWindow,      // the window's close button
        PressDefault,     // Return: the default button
    };

    explicit MessageBoxDriver(Action action);
    ~MessageBoxDriver();
    MessageBoxDriver(const MessageBoxDriver&) = delete;
    MessageBoxDriver& operator=(const MessageBoxDriver&) = delete;

    // The text of every box dismissed so far.
    const QStringList& Texts() const { return texts_; }

private:
    void Poll();

    Action action_;
    QTimer timer_;
    QStringList texts_;
    QPointer<QMessageBox> handled_;
};

} // namespace kinvarlet
