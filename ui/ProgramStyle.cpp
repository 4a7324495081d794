#include "ui/ProgramStyle.h"

#include "ui/KeyboardCues.h"

#include <QApplication>

namespace kinvarlet {

ProgramStyle::ProgramStyle() {
    setObjectName(QStringLiteral("ProgramStyle"));
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameFocusRect && widget != nullptr && !KeyboardCuesShown(widget)) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void UseProgramStyle() {
    if (qobject_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new ProgramStyle);
    }
    WatchKeyboardCues();
}

} // namespace kinvarlet
