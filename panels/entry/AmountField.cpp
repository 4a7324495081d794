#include "panels/entry/AmountField.h"

#include <QKeyEvent>

AmountField::AmountField(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setInputMethodHints(Qt::ImhDigitsOnly);
}

void AmountField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Shortcuts (copy, paste, undo) carry control characters and pass; printable text must be digits.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable) {
        for (const QChar c : typed) {
            if (c < u'0' || c > u'9') {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}
