#include "ui/KeyboardCues.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace kinvarlet {

namespace {

constexpr char CuesProperty[] = "kinvarletKeyboardCues";

// The list a key goes to, when it goes to one (its viewport included).
bool InList(QObject* receiver) {
    for (QObject* o = receiver; o != nullptr; o = o->parent()) {
        if (qobject_cast<QAbstractItemView*>(o)) {
            return true;
        }
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            return false;
        }
    }
    return false;
}

class CueWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // A focus change while this key is handled is the key's doing; once the event loop
            // turns again (a dialog it opened included), it is not.
            keyboardLast_ = true;
            QTimer::singleShot(0, this, [this] { keyboardLast_ = false; });
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool navigates = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                   key->key() == Qt::Key_Alt || (key->modifiers() & Qt::AltModifier) != 0 ||
                                   (IsListNavigationKey(key->key()) && InList(receiver));
            if (navigates && receiver->isWidgetType()) {
                ShowKeyboardCues(static_cast<QWidget*>(receiver));
            }
            break;
        }
        case QEvent::FocusIn: {
            // The focus moved by a key (a shortcut, Escape ending an edit, Return on 編集), not by a
            // click, nor by a window coming back to the front.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool byKey = keyboardLast_ && reason != Qt::MouseFocusReason &&
                               reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
            if (byKey && receiver->isWidgetType()) {
                ShowKeyboardCues(static_cast<QWidget*>(receiver));
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool keyboardLast_ = false;
};

QPointer<CueWatcher>& Watcher() {
    static QPointer<CueWatcher> watcher;
    return watcher;
}

void RepaintCues(QWidget* widget) {
    widget->update();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->update();
    }
}

} // namespace

bool IsListNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool KeyboardCuesShown(const QWidget* widget) {
    return widget != nullptr && widget->window()->property(CuesProperty).toBool();
}

bool ShowsFocusCue(const QWidget* widget) {
    return widget != nullptr && widget->hasFocus() && KeyboardCuesShown(widget);
}

void ShowKeyboardCues(QWidget* widget) {
    QWidget* window = widget->window();
    if (window->property(CuesProperty).toBool()) {
        return;
    }
    window->setProperty(CuesProperty, true);
    if (QWidget* focused = window->focusWidget()) {
        RepaintCues(focused);
    }
    RepaintCues(widget);
}

void WatchKeyboardCues() {
    if (Watcher() || QCoreApplication::instance() == nullptr) {
        return;
    }
    Watcher() = new CueWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(Watcher());
}

} // namespace kinvarlet
