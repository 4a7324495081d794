#include "ui/UndoKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>
#include <utility>

namespace kinvarlet {

namespace {

enum class UndoKey { Undo, Redo };

std::optional<UndoKey> UndoKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Z) {
        return UndoKey::Undo;
    }
    if ((modifiers == Qt::ControlModifier && event.key() == Qt::Key_Y) ||
        (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event.key() == Qt::Key_Z)) {
        return UndoKey::Redo;
    }
    return std::nullopt;
}

// Whether the widget is a text field with typing to take back (or make again) of its own.
bool HasOwnTyping(QObject* widget, UndoKey key) {
    const bool undo = key == UndoKey::Undo;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        widget = spin->findChild<QLineEdit*>(); // the box's own line of text
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
    }
    QTextDocument* document = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        document = plain->isReadOnly() ? nullptr : plain->document();
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        document = rich->isReadOnly() ? nullptr : rich->document();
    }
    return document != nullptr && (undo ? document->isUndoAvailable() : document->isRedoAvailable());
}

} // namespace

UndoKeys::UndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo)
    : QObject(&window), window_(window) {
    auto* undoKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &window);
    connect(undoKey, &QShortcut::activated, this, std::move(undo));
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
        auto* redoKey = new QShortcut(QKeySequence(key), &window);
        connect(redoKey, &QShortcut::activated, this, redo);
    }
    // The key goes to the focused field (ShortcutOverride) before any shortcut sees it.
    qApp->installEventFilter(this);
}

UndoKeys::~UndoKeys() {
    qApp->removeEventFilter(this);
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &window_) {
        return false;
    }
    const std::optional<UndoKey> key = UndoKeyOf(*static_cast<QKeyEvent*>(event));
    if (!key || HasOwnTyping(widget, *key)) {
        return false;
    }
    // Kept from the field (and from its parents), so the window's shortcut takes the key.
    event->ignore();
    return true;
}

} // namespace kinvarlet
