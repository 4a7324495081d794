#pragma once

#include "ui/Rect.h"
#include "ui/Theme.h"

#include <QColor>
#include <QHelpEvent>
#include <QPoint>

#include <optional>
#include <span>
#include <vector>

class QWidget;
class QPainter;

namespace kinvarlet {

// What the dashboard's mini chart and the graph panel's asset chart both draw over their plots:
// the line through the snapshots and a dot on each snapshot, in the same colours and pixels.
inline const QColor& ChartLineColor = Theme::ChartLine;
inline const QColor& SnapshotDotColor = Theme::SnapshotDot;

// The 2-px line through the points, aliased, in ChartLineColor: rounded where two segments meet
// and cut square at the two ends, the same pixels as one QPainter::drawPolyline with a round-joined
// flat-capped pen. Nothing for fewer than two points. Its time grows linearly with the points.
void DrawChartLine(QPainter& painter, std::span<const QPoint> points);

// The path the 2-px line takes through the points. A run of points in one pixel column (dense
// histories put dozens in each) is cut to its first and last point and its first turns on the
// topmost and the bottommost row: the line covers the same pixels, and painting stays quick
// however many snapshots there are. Both charts draw their line through it.
std::vector<QPoint> LinePath(const std::vector<QPoint>& points);

// A snapshot's dot fills a disc 9 px across centred on its point, rows 5, 7, 9, 9, 9, 9, 9, 7 and
// 5 px wide: exactly this box, x - 4 to x + 5 and y - 4 to y + 5 (right and bottom left out).
Rect SnapshotDotBox(QPoint centre);

// The dot on centre, in SnapshotDotColor, whatever the painter's pen, brush and antialiasing.
void DrawSnapshotDot(QPainter& painter, QPoint centre);

// The point nearest to at, within radius pixels (a dot's reach and a little), or nothing: what the
// pointer is on for a chart's tooltip.
std::optional<size_t> NearestChartPoint(std::span<const QPoint> points, QPoint at, int radius = 6);

// Shows text as the chart's tooltip at globalPos, or hides the tooltip when text is empty.
void ShowChartToolTip(QWidget* chart, QPoint globalPos, const QString& text);

// A chart's answer to a tooltip event: chart.ToolTipAt(the pointer) shown, or the tooltip hidden
// where that is empty. False, doing nothing, for any other event.
template <typename Chart> bool AnswerChartToolTip(Chart& chart, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    const auto* help = static_cast<const QHelpEvent*>(event);
    ShowChartToolTip(&chart, help->globalPos(), chart.ToolTipAt(help->pos()));
    return true;
}

} // namespace kinvarlet
