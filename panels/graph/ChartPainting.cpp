#include "panels/graph/ChartPainting.h"

#include "app/ChartDrawing.h"
#include "app/Theme.h"
#include "panels/graph/BarChartGeometry.h"
#include "panels/graph/LineChartGeometry.h"

#include <QPainter>
#include <QPen>

namespace {

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

QPen LinePen(const QColor& color, Qt::PenStyle style) {
    return QPen(color, 1, style, Qt::FlatCap);
}

} // namespace

void PaintLineChart(QPainter& painter, const LineChartGeometry& g, const Fonts& fonts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const Rect client{0, 0, g.width, g.height};
    painter.fillRect(ToQRect(client), LineColors::Background);
    if (g.empty) {
        DrawTextLine(painter, client, Text(LineChartEmptyText), fonts.FontNormal, LineColors::Label,
                     Qt::AlignCenter);
        painter.restore();
        return;
    }
    const int right = g.plotLeft + g.plotWidth;
    const int bottom = g.plotTop + g.plotHeight;

    for (const GridLine& line : g.grid) {
        painter.setPen(LinePen(LineColors::Grid, Qt::DotLine));
        painter.drawLine(QPoint(g.plotLeft, line.y), QPoint(right, line.y));
        DrawTextLine(painter, line.label.rect, Text(line.label.text), fonts.FontSmall, LineColors::Label,
                     Qt::AlignRight | Qt::AlignVCenter);
    }

    painter.setPen(LinePen(LineColors::Axis, Qt::SolidLine));
    painter.drawLine(QPoint(g.plotLeft, g.plotTop), QPoint(g.plotLeft, bottom));
    painter.drawLine(QPoint(g.plotLeft, bottom), QPoint(right, bottom));

    for (const MonthBoundary& boundary : g.boundaries) {
        painter.setPen(LinePen(LineColors::MonthBoundary, Qt::DotLine));
        painter.drawLine(QPoint(boundary.x, g.plotTop), QPoint(boundary.x, bottom));
        if (boundary.labelled) {
            DrawTextLine(painter, boundary.label.rect, Text(boundary.label.text), fonts.FontSmall,
                         LineColors::MonthLabel, Qt::AlignHCenter | Qt::AlignTop);
        }
    }

    DrawChartLine(painter, LinePath(g.points));

    for (size_t i = 0; i < g.points.size(); ++i) {
        DrawSnapshotDot(painter, g.points[i]);
        if (i < g.dateLabels.size()) {
            DrawTextLine(painter, g.dateLabels[i].rect, Text(g.dateLabels[i].text), fonts.FontSmall,
                         LineColors::Label, Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    painter.restore();
}

void PaintBarChart(QPainter& painter, const BarChartGeometry& g, const Fonts& fonts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const Rect client{0, 0, g.width, g.height};
    painter.fillRect(ToQRect(client), BarColors::Background);
    if (g.empty) {
        DrawTextLine(painter, client, Text(BarChartEmptyText), fonts.FontNormal, BarColors::Label,
                     Qt::AlignCenter);
        painter.restore();
        return;
    }

    for (size_t i = 0; i < g.gridY.size(); ++i) {
        painter.setPen(LinePen(BarColors::Grid, Qt::DotLine));
        painter.drawLine(QPoint(g.plotLeft, g.gridY[i]), QPoint(g.plotRight, g.gridY[i]));
        DrawTextLine(painter, g.gridLabels[i].rect, Text(g.gridLabels[i].text), fonts.FontSmall,
                     BarColors::Label, Qt::AlignRight | Qt::AlignVCenter);
    }

    painter.setPen(LinePen(BarColors::ZeroLine, Qt::SolidLine));
    painter.drawLine(QPoint(g.plotLeft, g.zeroY), QPoint(g.plotRight, g.zeroY));
    painter.setPen(LinePen(BarColors::Axis, Qt::SolidLine));
    painter.drawLine(QPoint(g.plotLeft, g.plotTop), QPoint(g.plotLeft, g.plotTop + g.plotHeight));

    // Slot by slot: the bar when the month has a value, then the month's label.
    size_t bar = 0;
    for (size_t slot = 0; slot < g.centres.size(); ++slot) {
        if (bar < g.bars.size() && g.bars[bar].index == slot) {
            painter.fillRect(ToQRect(g.bars[bar].rect), g.bars[bar].color);
            ++bar;
        }
        if (slot < g.monthLabels.size()) {
            DrawTextLine(painter, g.monthLabels[slot].rect, Text(g.monthLabels[slot].text), fonts.FontSmall,
                         BarColors::Label, Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    painter.restore();
}

void DrawSunkenEdge(QPainter& painter, const QRect& rect) {
    // The classic sunken client edge: shadow and dark shadow above and left, highlight and light
    // below and right.
    static const QColor Shadow{160, 160, 160};
    static const QColor DarkShadow{105, 105, 105};
    static const QColor Highlight{255, 255, 255};
    static const QColor Light{227, 227, 227};
    const int l = rect.left();
    const int t = rect.top();
    const int w = rect.width();
    const int h = rect.height();
    if (w < 4 || h < 4) {
        painter.fillRect(rect, Shadow);
        return;
    }
    painter.fillRect(QRect(l, t, w - 1, 1), Shadow);
    painter.fillRect(QRect(l, t, 1, h - 1), Shadow);
    painter.fillRect(QRect(l, t + h - 1, w, 1), Highlight);
    painter.fillRect(QRect(l + w - 1, t, 1, h), Highlight);
    painter.fillRect(QRect(l + 1, t + 1, w - 3, 1), DarkShadow);
    painter.fillRect(QRect(l + 1, t + 1, 1, h - 3), DarkShadow);
    painter.fillRect(QRect(l + 1, t + h - 2, w - 2, 1), Light);
    painter.fillRect(QRect(l + w - 2, t + 1, 1, h - 2), Light);
}
