#pragma once

#include "ui/Theme.h"

#include <QAbstractButton>

namespace kinvarlet {

// The looks of the buttons the panels paint themselves.
enum class ButtonStyle {
    Primary,        // dark fill, white caption, no border (register)
    Secondary,      // light face, grey border and caption (cancel, export)
    Settings,       // as Secondary with the small font (settings panel)
    SettingsDanger, // light face, red border and caption, small font (reset all data)
};

// The colours of one style in one state. border is invalid when the style has none.
struct ButtonColors {
    QColor fill;
    QColor border;
    QColor text;
};
ButtonColors ButtonColorsFor(ButtonStyle style, bool pressed);

// A flat button with 4 x 4 rounded corners over its whole rectangle and its caption centred on one
// line. "Pressed" is isDown(): the mouse held on it or the space bar held while it has focus. While
// it has the keyboard focus a dotted rectangle in the caption's colour lies inside its edge.
class OwnerButton : public QAbstractButton {
    Q_OBJECT

public:
    // fonts must outlive the button (the application's fonts, in AppContext, do).
    OwnerButton(const QString& text, ButtonStyle style, const Fonts& fonts, QWidget* parent);

    ButtonStyle Style() const { return style_; }
    // The font the caption is painted with: FontSmall for the settings styles, else FontNormal.
    const QFont& CaptionFont() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter press the focused button as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ButtonStyle style_;
    const Fonts& fonts_;
};

} // namespace kinvarlet
