/*
 * Paints a button whose style picks both its colours and its caption font. Sizing and painting
 * both start from CaptionFont, so the hint matches what is drawn at full size. Painting takes the
 * pressed state from isDown() and asks KeyboardCues whether to mark the focus.
 */
#include "ui/OwnerButton.h"

#include "ui/KeyboardCues.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace kinvarlet {

namespace {

// Captions longer than this are cut, as a fixed caption buffer would.
constexpr int CaptionCapacity = 63;

} // namespace

ButtonColors ButtonColorsFor(ButtonStyle style, bool pressed) {
    const QColor face = pressed ? Theme::ButtonFacePressed : Theme::ButtonFace;
    switch (style) {
    case ButtonStyle::Primary:
        return {pressed ? Theme::PrimaryButtonFillPressed : Theme::PrimaryButtonFill, QColor(), Theme::PrimaryButtonText};
    case ButtonStyle::Secondary:
    case ButtonStyle::Settings:
        return {face, Theme::Rule, Theme::TextSecondary};
    case ButtonStyle::SettingsDanger:
        return {face, Theme::Fall, Theme::Fall};
    }
    // Reached only by a value outside the enumerators, which gets the Secondary colours.
    return {face, Theme::Rule, Theme::TextSecondary};
}

OwnerButton::OwnerButton(const QString& text, ButtonStyle style, const Fonts& fonts, QWidget* parent)
    : QAbstractButton(parent), style_(style), fonts_(fonts) {
    setText(text);
    // Not opaque: the rounded corners show whatever the parent painted there (usually a card).
    setFont(CaptionFont());
    // The focus mark depends on this watcher: it sets the window's cue flag that ShowsFocusCue
    // reads while painting.
    WatchKeyboardCues();
}

const QFont& OwnerButton::CaptionFont() const {
    if (style_ == ButtonStyle::Settings || style_ == ButtonStyle::SettingsDanger) {
        return fonts_.FontSmall;
    }
    return fonts_.FontNormal;
}

QSize OwnerButton::sizeHint() const {
    const QFontMetrics metrics(CaptionFont());
    // Measures the whole caption, although painting cuts it to CaptionCapacity; a caption 60 px
    // wide asks for 84 px.
    return QSize(metrics.horizontalAdvance(text()) + 24, metrics.height() + 12);
}

void OwnerButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ButtonColors colors = ButtonColorsFor(style_, isDown());
    DrawRoundRect(painter, Rect{0, 0, width(), height()}, 4, 4, colors.fill, colors.border);
    // The caption stays inside the 1-px border.
    const QString caption = text().left(CaptionCapacity);
    // The font is fitted to width() - 2, one pixel less on each side, so a 100 px button leaves 98
    // for the caption.
    DrawTextLine(painter, Rect{0, 0, width(), height()}, caption,
                 FontToFit(CaptionFont(), caption, width() - 2, painter.device()), colors.text, Qt::AlignCenter);
    if (ShowsFocusCue(this)) {
        DrawFocusMark(painter, rect(), colors.text);
    }
}

void OwnerButton::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, so that modifier is ignored; with Shift, Ctrl or
    // Alt the key goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace kinvarlet
