#include "ui/Theme.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace {

QFont MakeFont(int pixelSize, QFont::Weight weight) {
    QFont font;
    // "Meiryo UI" where it exists; on Linux the CJK fallbacks carry the same Japanese texts.
    font.setFamilies({QStringLiteral("Meiryo UI"), QStringLiteral("Meiryo"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("IPAGothic")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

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

void SetSunkenClientEdge(QFrame& frame) {
    // A sunken win panel paints its outer line in Dark and Light and its inner line in Shadow and
    // Midlight.
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Dark, Theme::EdgeOuterDark);
    palette.setColor(QPalette::Light, Theme::EdgeOuterLight);
    palette.setColor(QPalette::Shadow, Theme::EdgeInnerDark);
    palette.setColor(QPalette::Midlight, Theme::EdgeInnerLight);
    frame.setPalette(palette);
    frame.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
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
