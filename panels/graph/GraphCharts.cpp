/*
 * Paints the asset trend line and the monthly bars, and tells the same data as tooltips and
 * accessible texts. Painting, hit-testing and item rectangles compute the geometry anew from the
 * Ledger, the tab's period and the client size, so they agree without a shared cache. That
 * geometry counts from (0, 0) just inside the sunken edge: painting translates the painter, hit
 * tests subtract the client's corner and item rectangles add it back. An item index names the same
 * point or month in the count, text and rectangle methods only while the ledger and the period
 * stay unchanged.
 */
#include "panels/graph/GraphCharts.h"

#include "analytics/AmountText.h"
#include "analytics/Calendar.h"
#include "analytics/BreakdownText.h"
#include "analytics/ChartTexts.h"
#include "analytics/MonthEstimate.h"
#include "panels/graph/ChartPainting.h"
#include "panels/graph/LineChartGeometry.h"
#include "store/Ledger.h"
#include "ui/ChartDrawing.h"
#include "ui/ControlName.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QPainter>

#include <algorithm>

namespace kinvarlet {

namespace {

// A 300 x 200 widget gives 296 x 196 at (2, 2). A side of 4 px or less leaves an empty rectangle,
// which the paint methods test for.
QRect InsideEdge(const QWidget& widget) {
    return widget.rect().adjusted(ChartEdgeWidth, ChartEdgeWidth, -ChartEdgeWidth, -ChartEdgeWidth);
}

// The enum value indexes the table unchecked, so the texts must stand in the order of GraphPeriod.
std::u16string PeriodText(GraphPeriod period) {
    return GraphPeriodTexts[static_cast<size_t>(period)];
}

// A bar's value as its kind reads: a signed change, an income, a spending.
std::u16string BarValueText(BarKind kind, int64_t value) {
    // A kind without a case of its own is worded as an asset change.
    switch (kind) {
    case BarKind::Income:
        return FormatYen(value);
    case BarKind::Spending:
        return FormatSpending(value);
    default:
        return FormatAssetChange(value);
    }
}

} // namespace

GChartLine::GChartLine(const Ledger& ledger, const GraphState& state, const Fonts& fonts, QWidget* parent)
    : QWidget(parent), ledger_(ledger), state_(state), fonts_(fonts) {
    setObjectName(ControlName(ControlIdOf(IdGraphChart0, GraphTab::AssetTrend)));
    // Qt no longer clears the background before a paint, so edge and chart together must cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
    setAccessibleName(ToQString(GraphTabCaptions[TabIndex(GraphTab::AssetTrend)]));
    // Reached with Tab after the tabs and the period, for stepping through the points.
    setFocusPolicy(Qt::TabFocus);
}

// The hit is an index into the geometry's points, and AccessibleItemText uses it on a freshly
// filtered list. This holds only while ComputeLineChart keeps one point per filtered snapshot in
// the same order. A pointer at (50, 40) is tested as (48, 38).
QString GChartLine::ToolTipAt(QPoint pos) const {
    const QRect client = ClientRect();
    const GraphPeriod period = state_.PeriodOf(GraphTab::AssetTrend);
    const LineChartGeometry g = ComputeLineChart(ledger_.AssetList, period, client.width(), client.height());
    const std::optional<size_t> hit = NearestChartPoint(g.points, pos - client.topLeft());
    if (!hit) {
        return {};
    }
    return AccessibleItemText(static_cast<int>(*hit));
}

int GChartLine::AccessibleItemCount() const {
    return static_cast<int>(FilterAssetsByPeriod(ledger_.AssetList, state_.PeriodOf(GraphTab::AssetTrend)).size());
}

QString GChartLine::AccessibleItemText(int index) const {
    // The points are the period's snapshots, oldest first, one each.
    const std::vector<AssetRecord> shown = FilterAssetsByPeriod(ledger_.AssetList, state_.PeriodOf(GraphTab::AssetTrend));
    // An index kept from before the ledger or period changed may lie past the end; it gets an
    // empty text instead of a read outside the vector.
    if (index < 0 || static_cast<size_t>(index) >= shown.size()) {
        return {};
    }
    const AssetRecord& r = shown[static_cast<size_t>(index)];
    return ToQString(FormatSnapshotTipWithLines(JulianDay(r.year, r.month, r.day), r.amount, r.breakdown));
}

QRect GChartLine::AccessibleItemRect(int index) const {
    const QRect client = ClientRect();
    const LineChartGeometry g =
        ComputeLineChart(ledger_.AssetList, state_.PeriodOf(GraphTab::AssetTrend), client.width(), client.height());
    if (index < 0 || static_cast<size_t>(index) >= g.points.size()) {
        return {};
    }
    return ToQRect(SnapshotDotBox(client.topLeft() + g.points[static_cast<size_t>(index)]));
}

QString GChartLine::AccessibleSummaryText() const {
    const GraphPeriod period = state_.PeriodOf(GraphTab::AssetTrend);
    const std::vector<AssetRecord> shown = FilterAssetsByPeriod(ledger_.AssetList, period);
    // Stays unset without snapshots, as front() and back() need a non-empty list. A single
    // snapshot is both ends of the span, with a count of 1.
    std::optional<SnapshotSpan> span;
    if (!shown.empty()) {
        const AssetRecord& a = shown.front();
        const AssetRecord& b = shown.back();
        span = SnapshotSpan{JulianDay(a.year, a.month, a.day), a.amount, JulianDay(b.year, b.month, b.day),
                            b.amount, shown.size()};
    }
    return ToQString(FormatSnapshotSummary(PeriodText(period), span));
}

bool GChartLine::event(QEvent* event) {
    // The order matters: an event that the stepping or the tooltip handles goes no further. The
    // rest must reach QWidget::event, which calls paintEvent among others.
    return steps_.Handle(*this, *this, event) || AnswerChartToolTip(*this, event) || QWidget::event(event);
}

QRect GChartLine::ClientRect() const {
    return InsideEdge(*this);
}

void GChartLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The edge is drawn in widget coordinates and outside the client area, so it comes before the
    // clip and the translation.
    DrawSunkenEdge(painter, rect());
    const QRect client = ClientRect();
    if (client.isEmpty()) {
        return;
    }
    const LineChartGeometry geometry =
        ComputeLineChart(ledger_.AssetList, state_.PeriodOf(GraphTab::AssetTrend), client.width(), client.height());
    // The client rectangle is in widget coordinates, so the clip is set before the translation;
    // set after it, the clip would sit 2 px too far right and down.
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    PaintLineChart(painter, geometry, fonts_);
}

GChartBar::GChartBar(GraphTab tab, const Ledger& ledger, const GraphState& state, const Fonts& fonts,
                     QWidget* parent)
    : QWidget(parent), tab_(tab), ledger_(ledger), state_(state), fonts_(fonts) {
    setObjectName(ControlName(ControlIdOf(IdGraphChart0, tab)));
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
    setAccessibleName(ToQString(GraphTabCaptions[TabIndex(tab)]));
    setFocusPolicy(Qt::TabFocus);
}

QString GChartBar::ToolTipAt(QPoint pos) const {
    const QRect client = ClientRect();
    const BarKind kind = Kind();
    const std::vector<BarEntry> entries = BuildBarSeries(ledger_, kind, state_.PeriodOf(tab_));
    const BarChartGeometry g = ComputeBarChart(entries, kind, client.width(), client.height());
    const QPoint at = pos - client.topLeft();
    // The geometry comes from this same entries vector, so the slot found is also the month's
    // index in it.
    const std::optional<size_t> slot = BarSlotAt(g, at.x(), at.y());
    if (!slot) {
        return {};
    }
    return MonthText(entries[*slot]);
}

// For the estimated kinds only the year and month of e are used: the estimate is worked out again
// from the ledger's lists, up to the latest asset date.
QString GChartBar::MonthText(const BarEntry& e) const {
    const BarKind kind = Kind();
    if (kind == BarKind::Income) {
        return ToQString(FormatYearMonth(e.year, e.month) + u"の収入: " + FormatYen(e.value));
    }
    // The estimated kinds tell how their figure came about: the totals at the month's edges.
    const MonthEstimate estimate = ExplainMonth(ledger_.AssetList, ledger_.IncomeList, e.year, e.month,
                                                LatestAssetYmd(ledger_));
    return ToQString(FormatMonthEstimate(
        estimate, kind == BarKind::Spending ? EstimateFigure::Spending : EstimateFigure::AssetChange));
}

QString GChartBar::AccessibleSummaryText() const {
    const BarKind kind = Kind();
    const GraphPeriod period = state_.PeriodOf(tab_);
    const std::vector<BarEntry> entries = BuildBarSeries(ledger_, kind, period);
    std::optional<MonthSpan> span;
    for (const BarEntry& e : entries) {
        if (!e.valid) {
            continue;
        }
        if (!span) {
            // The first month with a value fixes the start; the zeros and the empty text are
            // overwritten just below in the same pass. With values only in February and April of
            // four months, the span runs from February to April with valued at 2, beside an entry
            // count of 4.
            span = MonthSpan{e.year, e.month, BarValueText(kind, e.value), 0, 0, {}, 0};
        }
        span->lastYear = e.year;
        span->lastMonth = e.month;
        span->lastValue = BarValueText(kind, e.value);
        ++span->valued;
    }
    return ToQString(FormatMonthSummary(PeriodText(period), entries.size(), span));
}

bool GChartBar::event(QEvent* event) {
    return steps_.Handle(*this, *this, event) || AnswerChartToolTip(*this, event) || QWidget::event(event);
}

int GChartBar::AccessibleItemCount() const {
    const std::vector<BarEntry> entries = BuildBarSeries(ledger_, Kind(), state_.PeriodOf(tab_));
    // One month with a value makes all months items, the empty ones too, so that an item index
    // stays equal to the index in entries and in the geometry's centres. With 3 valued months out
    // of 12 the count is 12.
    const bool anyValue = std::any_of(entries.begin(), entries.end(), [](const BarEntry& e) { return e.valid; });
    return anyValue ? static_cast<int>(entries.size()) : 0;
}

QString GChartBar::AccessibleItemText(int index) const {
    const std::vector<BarEntry> entries = BuildBarSeries(ledger_, Kind(), state_.PeriodOf(tab_));
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        return {};
    }
    return MonthText(entries[static_cast<size_t>(index)]);
}

QRect GChartBar::AccessibleItemRect(int index) const {
    const QRect client = ClientRect();
    const std::vector<BarEntry> entries = BuildBarSeries(ledger_, Kind(), state_.PeriodOf(tab_));
    const BarChartGeometry g = ComputeBarChart(entries, Kind(), client.width(), client.height());
    if (index < 0 || static_cast<size_t>(index) >= g.centres.size()) {
        return {};
    }
    // The month's whole slot over the plot's height, where its tooltip answers the pointer.
    const int centre = g.centres[static_cast<size_t>(index)];
    // With the client at x = 2, a centre of 100 and a slot of 25 give a left of 2 + 100 - 12 = 90
    // and a width of 25. The minimum of 1 keeps the rectangle from being empty when the slot or
    // the plot shrinks to nothing.
    return QRect(client.left() + centre - g.slot / 2, client.top() + g.plotTop, std::max(g.slot, 1),
                 std::max(g.plotHeight, 1));
}

BarKind GChartBar::Kind() const {
    return BarKindOf(tab_);
}

QRect GChartBar::ClientRect() const {
    return InsideEdge(*this);
}

void GChartBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawSunkenEdge(painter, rect());
    const QRect client = ClientRect();
    if (client.isEmpty()) {
        return;
    }
    // The chart reads the period chosen on its own tab.
    const BarKind kind = Kind();
    const std::vector<BarEntry> entries = BuildBarSeries(ledger_, kind, state_.PeriodOf(tab_));
    const BarChartGeometry geometry = ComputeBarChart(entries, kind, client.width(), client.height());
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    PaintBarChart(painter, geometry, fonts_);
}

} // namespace kinvarlet
