#include "panels/dashboard/MiniChart.h"

#include "analytics/Calendar.h"
#include "analytics/BreakdownText.h"
#include "analytics/ChartTexts.h"
#include "panels/dashboard/DashboardPainting.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"
#include "ui/ChartDrawing.h"
#include "ui/Clock.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QPainter>
#include <QPen>
#include <vector>

namespace kinvarlet {

namespace {

// With a flat cap QPainter leaves out a 1-px line's end point, as the classic line calls do.
void DrawSegment(QPainter& painter, const ChartSegment& s) {
    painter.drawLine(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2));
}

} // namespace

void PaintMiniChart(QPainter& painter, const MiniChartGeometry& g, const Fonts& fonts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, g.width, g.height), Theme::ChartBackground);

    painter.setPen(QPen(Theme::CardBorder, 1, Qt::SolidLine, Qt::FlatCap));
    DrawSegment(painter, g.verticalAxis);
    DrawSegment(painter, g.baseline);

    if (!g.points.empty()) {
        painter.setPen(QPen(Theme::ChartGrid, 1, Qt::DotLine, Qt::FlatCap));
        for (const ChartGridLine& line : g.grid) {
            DrawSegment(painter, line.line);
        }
        for (const ChartGridLine& line : g.grid) {
            if (line.label) {
                DrawTextLine(painter, line.labelRect, ToQString(*line.label), fonts.FontSmall,
                             Theme::TextMuted, Qt::AlignRight | Qt::AlignVCenter);
            }
        }

        if (g.HasLine()) {
            std::vector<QPoint> polyline;
            polyline.reserve(g.marks.size());
            for (const ChartMark& mark : g.marks) {
                polyline.emplace_back(mark.x, mark.y);
            }
            // A year of daily snapshots puts a dozen points in a pixel column: the line is drawn
            // only through those that make its pixels there.
            DrawChartLine(painter, LinePath(polyline));
        }

        for (size_t i = 0; i < g.marks.size(); ++i) {
            const ChartMark& mark = g.marks[i];
            // A dot on the very place of the one before it would paint the same pixels again.
            if (i == 0 || mark.x != g.marks[i - 1].x || mark.y != g.marks[i - 1].y) {
                DrawSnapshotDot(painter, QPoint(mark.x, mark.y));
            }
            if (mark.dateLabelRect) {
                // Kept whole inside the chart, as the graph panel's date labels are.
                const QString text = ToQString(g.points[i].label);
                const Rect box = LabelRectWithin(*mark.dateLabelRect, text, fonts.FontSmall, 0, g.width,
                                                 painter.device());
                DrawTextLine(painter, box, text, fonts.FontSmall, Theme::TextMuted, Qt::AlignHCenter | Qt::AlignTop);
            }
        }
    }
    painter.restore();
}

MiniChart::MiniChart(const AppContext& context, QWidget* parent) : QFrame(parent), context_(context) {
    SetSunkenClientEdge(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
    setAccessibleName(ChartSectionTitle);
}

QString MiniChart::ToolTipAt(QPoint pos) const {
    const MiniChartGeometry g = CurrentGeometry();
    std::vector<QPoint> points;
    points.reserve(g.marks.size());
    for (const ChartMark& mark : g.marks) {
        points.emplace_back(mark.x, mark.y);
    }
    const std::optional<size_t> hit = NearestChartPoint(points, pos - contentsRect().topLeft());
    if (!hit) {
        return {};
    }
    const ChartPoint& p = g.points[*hit];
    return ToQString(FormatSnapshotTipWithLines(p.jdn, p.amount,
                                                BreakdownAt(context_.store.ledger.AssetList, p.jdn, p.amount)));
}

QString MiniChart::AccessibleSummaryText() const {
    // The points alone: the summary needs none of the chart's geometry.
    const LocalTime today = context_.clock.Now();
    const std::vector<ChartPoint> points =
        MiniChartPoints(context_.store.ledger.AssetList, JulianDay(today.year, today.month, today.day));
    std::optional<SnapshotSpan> span;
    if (!points.empty()) {
        span = SnapshotSpan{points.front().jdn, points.front().amount, points.back().jdn, points.back().amount,
                            points.size()};
    }
    return ToQString(FormatSnapshotSummary(u"直近1年", span));
}

bool MiniChart::event(QEvent* event) {
    return AnswerChartToolTip(*this, event) || QFrame::event(event);
}

MiniChartGeometry MiniChart::CurrentGeometry() const {
    const LocalTime today = context_.clock.Now();
    const QRect client = contentsRect();
    return ComputeMiniChart(context_.store.ledger.AssetList, JulianDay(today.year, today.month, today.day),
                            client.width(), client.height());
}

void MiniChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The edge is painted by SetSunkenClientEdge's painter after this.
    const QRect client = contentsRect();
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    PaintMiniChart(painter, CurrentGeometry(), context_.fonts);
}

} // namespace kinvarlet
