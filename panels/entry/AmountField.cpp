#include "panels/entry/AmountField.h"

#include "analytics/AmountText.h"
#include "ui/ToQString.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kinvarlet {

AmountField::AmountField(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setInputMethodHints(Qt::ImhDigitsOnly);
}

void AmountField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Shortcuts (copy, paste, undo) carry control characters and pass; printable text must be digits.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (!printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString digits = ToQString(AmountFieldDigits(typed.toStdU16String()));
    if (digits.size() == typed.size()) {
        if (digits == typed) {
            QLineEdit::keyPressEvent(event);
        } else {
            insert(digits); // full-width digits from a keyboard layout that sends them
        }
    }
    event->accept();
}

void AmountField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString digits = ToQString(AmountFieldDigits(commit.toStdU16String()));
    if (digits == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The committed text goes through the same rule as typed keys; the composition shown while
    // typing stays the input method's own.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(digits, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

} // namespace kinvarlet
