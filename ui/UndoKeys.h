#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kinvarlet {

// Ctrl+Z takes back the last change of the records, Ctrl+Y and Ctrl+Shift+Z make it again,
// anywhere in the window. A text field with the focus keeps the keys while it has typing of its
// own to take back or make again, as every editor's fields do: Qt's fields claim the keys whenever
// they have the focus, so they are kept from claiming them when they have nothing to undo.
class UndoKeys : public QObject {
public:
    UndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo);
    ~UndoKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

} // namespace kinvarlet
