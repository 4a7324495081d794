/*
 * Wraps the toolkit's style, overriding one hint and one primitive and passing everything else on.
 * UseProgramStyle also starts the keyboard watch, without which the cue flag tested in
 * drawPrimitive would not follow the keyboard.
 */
#include "ui/ProgramStyle.h"

#include "ui/KeyboardCues.h"

#include <QApplication>

namespace kinvarlet {

ProgramStyle::ProgramStyle() {
    setObjectName(QStringLiteral("ProgramStyle"));
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) {
        return 0; // a list below the box, as wide as the box at least
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // Without a widget there is no window to ask about cues, so the frame is drawn.
    if (element == PE_FrameFocusRect && widget != nullptr && !KeyboardCuesShown(widget)) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void UseProgramStyle() {
    if (qobject_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
        // QApplication takes ownership of the style.
        QApplication::setStyle(new ProgramStyle);
    }
    WatchKeyboardCues();
}

} // namespace kinvarlet
