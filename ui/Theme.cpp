#include "ui/Theme.h"

#include "ui/KeyboardCues.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace kinvarlet {

namespace {

QFont MakeFont(int pixelSize, QFont::Weight weight) {
    QFont font = ProgramFace(QFont());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont ProgramFace(QFont font) {
    // "Meiryo UI" where it exists; on Linux the CJK fallbacks carry the same Japanese texts.
    font.setFamilies({QStringLiteral("Meiryo UI"), QStringLiteral("Meiryo"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("IPAGothic")});
    return font;
}

Fonts CreateFonts() {
    Fonts fonts;
    fonts.FontSmall = MakeFont(12, QFont::Normal);
    fonts.FontNormal = MakeFont(14, QFont::Normal);
    fonts.FontBold = MakeFont(14, QFont::Bold);
    fonts.FontHeader = MakeFont(16, QFont::Bold);
    fonts.FontLarge = MakeFont(20, QFont::Bold);
    return fonts;
}

void DrawRoundRect(QPainter& painter, const Rect& rect, int ellipseWidth, int ellipseHeight, const QColor& fill,
                   const QColor& border) {
    const QRect outer = ToQRect(rect);
    if (outer.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const qreal rx = ellipseWidth / 2.0;
    const qreal ry = ellipseHeight / 2.0;
    // Qt strokes aliased rounded rectangles unevenly (the right and bottom edges shift), while its
    // fills are even: the border is the outer fill showing around a fill one pixel smaller.
    if (border.isValid()) {
        painter.setBrush(border);
        painter.drawRoundedRect(outer, rx, ry);
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        if (!inner.isEmpty()) {
            painter.setBrush(fill);
            painter.drawRoundedRect(inner, std::max<qreal>(rx - 1, 0), std::max<qreal>(ry - 1, 0));
        }
    } else {
        painter.setBrush(fill);
        painter.drawRoundedRect(outer, rx, ry);
    }
    painter.restore();
}

void DrawCard(QPainter& painter, const Rect& rect) {
    DrawRoundRect(painter, rect, 6, 6, Theme::CardFill, Theme::CardBorder);
}

void DrawSectionHeader(QPainter& painter, const Rect& rect, const QString& text, const Fonts& fonts) {
    const Rect title{rect.left, rect.top, rect.right, rect.top + 30};
    DrawTextLine(painter, title, text, fonts.FontHeader, Theme::TextPrimary, Qt::AlignLeft | Qt::AlignVCenter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Theme::Rule, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPoint(rect.left, rect.top + 30), QPoint(rect.right, rect.top + 30));
    painter.restore();
}

QString ElideToWidth(const QString& text, const QFont& font, int width, const QPaintDevice* device) {
    // Qt's elision can overshoot the width by a fraction of a pixel; the cut text must end inside
    // the box, so the room is narrowed until it does.
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    qreal room = width;
    QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    while (room > 0 && metrics.horizontalAdvance(shown) > width) {
        room -= 1;
        shown = metrics.elidedText(text, Qt::ElideRight, room);
    }
    return shown;
}

void DrawTextLine(QPainter& painter, const Rect& rect, const QString& text, const QFont& font,
                  const QColor& color, int align, bool elide) {
    const QRect box = ToQRect(rect);
    if (box.isEmpty()) {
        return;
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = elide ? ElideToWidth(text, font, box.width(), painter.device()) : text;
    // Without Qt::TextDontClip the text is clipped to the box; TextSingleLine keeps it on one line.
    painter.drawText(box, align | Qt::TextSingleLine, shown);
    painter.restore();
}

Rect LabelRectWithin(const Rect& rect, const QString& text, const QFont& font, int left, int right,
                     const QPaintDevice* device) {
    const qreal advance =
        device ? QFontMetricsF(font, device).horizontalAdvance(text) : QFontMetricsF(font).horizontalAdvance(text);
    const int textWidth = static_cast<int>(std::ceil(advance));
    const int textLeft = rect.left + (rect.right - rect.left - textWidth) / 2;
    int shift = 0;
    if (textLeft + textWidth > right) {
        shift = right - (textLeft + textWidth);
    }
    if (textLeft + shift < left) {
        shift = left - textLeft;
    }
    return Rect{rect.left + shift, rect.top, rect.right + shift, rect.bottom};
}

QFont FontToFit(const QFont& font, const QString& text, int width, const QPaintDevice* device) {
    const auto advance = [&](const QFont& f) {
        return device ? QFontMetricsF(f, device).horizontalAdvance(text) : QFontMetricsF(f).horizontalAdvance(text);
    };
    if (advance(font) <= width) {
        return font;
    }
    // The fallback faces set Japanese wider than the first choice does, and a caption sized for
    // that face would spill over its button's border.
    constexpr int NarrowestStretch = 85;
    QFont narrow(font);
    for (int stretch = 99; stretch >= NarrowestStretch; --stretch) {
        narrow.setStretch(stretch);
        if (advance(narrow) <= width) {
            return narrow;
        }
    }
    return font;
}

void DrawSunkenEdge(QPainter& painter, const QRect& rect) {
    // Filled rectangles, never pen lines: at any scale factor of 1 or more a rectangle's edges
    // round to whole device pixels the same way on both sides of a boundary, so neighbouring lines
    // meet without a gap, an overlap or a half-covered pixel, and each keeps a device pixel at least.
    const int l = rect.left();
    const int t = rect.top();
    const int w = rect.width();
    const int h = rect.height();
    if (w < 4 || h < 4) {
        painter.fillRect(rect, Theme::EdgeOuterDark);
        return;
    }
    painter.fillRect(QRect(l, t, w - 1, 1), Theme::EdgeOuterDark);
    painter.fillRect(QRect(l, t, 1, h - 1), Theme::EdgeOuterDark);
    painter.fillRect(QRect(l, t + h - 1, w, 1), Theme::EdgeOuterLight);
    painter.fillRect(QRect(l + w - 1, t, 1, h), Theme::EdgeOuterLight);
    painter.fillRect(QRect(l + 1, t + 1, w - 3, 1), Theme::EdgeInnerDark);
    painter.fillRect(QRect(l + 1, t + 1, 1, h - 3), Theme::EdgeInnerDark);
    painter.fillRect(QRect(l + 1, t + h - 2, w - 2, 1), Theme::EdgeInnerLight);
    painter.fillRect(QRect(l + w - 2, t + 1, 1, h - 2), Theme::EdgeInnerLight);
}

namespace {

// Paints the sunken edge after the frame's own painting, in place of the style's frame lines,
// which at fractional or doubled scales leave gaps and uneven lines.
class SunkenEdgePainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* frame = qobject_cast<QFrame*>(watched);
        if (event->type() != QEvent::Paint || frame == nullptr) {
            return false;
        }
        static_cast<QObject*>(frame)->event(event);
        QPainter painter(frame);
        DrawSunkenEdge(painter, frame->rect());
        return true;
    }
};

// Paints a text field's 1-px border over the style's frame line, which at a scale of 1.5 falls
// outside the widget on its right and bottom edges; repaints it when the focus comes or goes.
class FieldBorderPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = qobject_cast<QFrame*>(watched);
        if (field == nullptr) {
            return false;
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            field->update();
            return false;
        }
        if (event->type() != QEvent::Paint) {
            return false;
        }
        static_cast<QObject*>(field)->event(event);
        const QColor color = ShowsFocusCue(field) ? field->palette().color(QPalette::Highlight) : Theme::FieldBorder;
        const int w = field->width();
        const int h = field->height();
        QPainter painter(field);
        painter.fillRect(QRect(0, 0, w, 1), color);
        painter.fillRect(QRect(0, h - 1, w, 1), color);
        painter.fillRect(QRect(0, 0, 1, h), color);
        painter.fillRect(QRect(w - 1, 0, 1, h), color);
        return true;
    }
};

} // namespace

void SetFieldBorder(QFrame& field) {
    field.installEventFilter(new FieldBorderPainter(&field));
}

void SetSunkenClientEdge(QFrame& frame) {
    // A sunken win panel paints its outer line in Dark and Light and its inner line in Shadow and
    // Midlight: the style's colours match the edge drawn over them.
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Dark, Theme::EdgeOuterDark);
    palette.setColor(QPalette::Light, Theme::EdgeOuterLight);
    palette.setColor(QPalette::Shadow, Theme::EdgeInnerDark);
    palette.setColor(QPalette::Midlight, Theme::EdgeInnerLight);
    frame.setPalette(palette);
    frame.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    const QString painterName = QStringLiteral("SunkenEdgePainter");
    if (frame.findChild<QObject*>(painterName, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* painter = new SunkenEdgePainter(&frame);
        painter->setObjectName(painterName);
        frame.installEventFilter(painter);
    }
}

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& color, int inset) {
    const QRect mark = rect.adjusted(inset, inset, -inset - 1, -inset - 1);
    if (mark.width() < 1 || mark.height() < 1) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color, 1, Qt::DotLine, Qt::FlatCap);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(mark);
    painter.restore();
}

const QColor& ToneColor(Tone tone) {
    switch (tone) {
    case Tone::Secondary:
        return Theme::TextSecondary;
    case Tone::Rise:
        return Theme::Rise;
    case Tone::Fall:
        return Theme::Fall;
    default:
        return Theme::TextPrimary;
    }
}

} // namespace kinvarlet
