#pragma once

#include <QProxyStyle>

namespace kinvarlet {

// The toolkit's style with the behaviour of the desktop the program was first drawn for: a drop-down
// list opens below its box (not over it, covering the fields and tabs around), and the style's own
// focus frames follow the keyboard cues (KeyboardCues.h) like the ones the program paints itself.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style, once; later calls do nothing.
void UseProgramStyle();

} // namespace kinvarlet
