#include "panels/graph/ChartPainting.h"

#include "panels/graph/BarChartGeometry.h"
#include "panels/graph/LineChartGeometry.h"
#include "ui/ChartDrawing.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QPainter>
#include <QPen>

namespace kinvarlet {

namespace {

QPen LinePen(const QColor& color, Qt::PenStyle style) {
    return QPen(color, 1, style, Qt::FlatCap);
}

// A chart paints aliased and leaves the painter as it found it, whichever way its paint ends.
class ChartPaintScope {
public:
    explicit ChartPaintScope(QPainter& painter) : painter_(painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    ~ChartPaintScope() { painter_.restore(); }
    ChartPaintScope(const ChartPaintScope&) = delete;
    ChartPaintScope& operator=(const ChartPaintScope&) = delete;

private:
    QPainter& painter_;
};

// The client area in the chart's background. A chart with nothing to plot shows only its message,
// in the middle: false then, true when the plot is to be drawn over the background.
bool PaintChartGround(QPainter& painter, int width, int height, bool empty, const char16_t* message,
                      const Fonts& fonts) {
    const Rect client{0, 0, width, height};
    painter.fillRect(ToQRect(client), Theme::ChartBackground);
    if (empty) {
        DrawTextLine(painter, client, ToQString(message), fonts.FontNormal, Theme::TextMuted, Qt::AlignCenter);
    }
    return !empty;
}

// A dotted grid line across the plot with its value right-aligned and centred on it.
void DrawGridLine(QPainter& painter, int left, int right, int y, const ChartText& label, const Fonts& fonts) {
    painter.setPen(LinePen(Theme::ChartGrid, Qt::DotLine));
    painter.drawLine(QPoint(left, y), QPoint(right, y));
    DrawTextLine(painter, label.rect, ToQString(label.text), fonts.FontSmall, Theme::TextMuted,
                 Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

void PaintLineChart(QPainter& painter, const LineChartGeometry& g, const Fonts& fonts) {
    const ChartPaintScope scope(painter);
    if (!PaintChartGround(painter, g.width, g.height, g.empty, LineChartEmptyText, fonts)) {
        return;
    }
    const int right = g.plotLeft + g.plotWidth;
    const int bottom = g.plotTop + g.plotHeight;

    for (const GridLine& line : g.grid) {
        DrawGridLine(painter, g.plotLeft, right, line.y, line.label, fonts);
    }

    painter.setPen(LinePen(LineColors::Axis, Qt::SolidLine));
    painter.drawLine(QPoint(g.plotLeft, g.plotTop), QPoint(g.plotLeft, bottom));
    painter.drawLine(QPoint(g.plotLeft, bottom), QPoint(right, bottom));

    const QPen boundaryPen = LinePen(LineColors::MonthBoundary, Qt::DotLine);
    for (const MonthBoundary& boundary : g.boundaries) {
        painter.setPen(boundaryPen);
        painter.drawLine(QPoint(boundary.x, g.plotTop), QPoint(boundary.x, bottom));
        if (boundary.labelled) {
            DrawTextLine(painter, boundary.label.rect, ToQString(boundary.label.text), fonts.FontSmall,
                         LineColors::MonthLabel, Qt::AlignHCenter | Qt::AlignTop);
        }
    }

    DrawChartLine(painter, g.path);

    for (size_t i = 0; i < g.points.size(); ++i) {
        DrawSnapshotDot(painter, g.points[i]);
        if (i < g.dateLabels.size()) {
            // A label under a point near either end would be cut by the chart's edge ("12/16" read
            // as "12/1"): it moves inward just enough to stay whole.
            const QString text = ToQString(g.dateLabels[i].text);
            const Rect box = LabelRectWithin(g.dateLabels[i].rect, text, fonts.FontSmall, 0, g.width, painter.device());
            DrawTextLine(painter, box, text, fonts.FontSmall, LineColors::Label, Qt::AlignHCenter | Qt::AlignTop);
        }
    }
}

void PaintBarChart(QPainter& painter, const BarChartGeometry& g, const Fonts& fonts) {
    const ChartPaintScope scope(painter);
    if (!PaintChartGround(painter, g.width, g.height, g.empty, BarChartEmptyText, fonts)) {
        return;
    }

    for (size_t i = 0; i < g.gridY.size(); ++i) {
        DrawGridLine(painter, g.plotLeft, g.plotRight, g.gridY[i], g.gridLabels[i], fonts);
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
            DrawTextLine(painter, g.monthLabels[slot].rect, ToQString(g.monthLabels[slot].text), fonts.FontSmall,
                         BarColors::Label, Qt::AlignHCenter | Qt::AlignTop);
        }
    }
}

} // namespace kinvarlet
