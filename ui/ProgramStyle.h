#pragma once

#include <QProxyStyle>

namespace kinvarlet {

// The toolkit's style with the behaviour of the desktop the program was first drawn for: the style's
// own focus frames follow the keyboard cues (KeyboardCues.h) like the ones the program paints itself.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style, once; later calls do nothing.
void UseProgramStyle();

} // namespace kinvarlet
