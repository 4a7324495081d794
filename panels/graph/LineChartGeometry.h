#pragma once

#include "analytics/MonthSummary.h"
#include "panels/graph/ChartCommon.h"
#include "panels/graph/GraphTabs.h"
#include "store/Records.h"
#include "ui/ChartDrawing.h"
#include "ui/Rect.h"
#include "ui/Theme.h"

#include <QColor>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace kinvarlet {

// Colours of the total-asset line chart; its line and dots are the shared ones (ChartDrawing.h), its
// ground, grid and value labels the theme's chart colours.
namespace LineColors {
inline const QColor& Axis = Theme::CardBorder;
inline const QColor& MonthBoundary = Theme::MonthBoundary;
inline const QColor& MonthLabel = Theme::Rule;
inline const QColor& Label = Theme::TextMuted; // date labels
} // namespace LineColors

// The chart's message when the period holds no snapshot.
inline constexpr const char16_t* LineChartEmptyText = u"データがありません";

// Days the period reaches back from the newest snapshot: 183, 365, 730, 1095; 0 for the whole
// history.
int PeriodWindowDays(GraphPeriod period);

// True when a's date comes before b's on the day count.
bool AssetDateLess(const AssetRecord& a, const AssetRecord& b);

// The snapshots of the period, oldest first: those on or after the newest snapshot's day minus
// the period's window (assets are newest first, so the newest is the first). Snapshots of one day
// are all kept, in the order of the list.
std::vector<AssetRecord> FilterAssetsByPeriod(const std::vector<AssetRecord>& assets, GraphPeriod period);

// The value axis for amounts from min to max: a round step of about a quarter of the range, and
// bounds on multiples of it. A flat series gets one step of room on each side.
ValueAxis LineChartAxis(int64_t min, int64_t max);

// Every step of a month boundary label: 1 up to 24 months, 3 up to 48, 6 up to 96, else 12.
int MonthLabelInterval(int64_t months);

// A dotted line where a month begins, labelled when its count is a multiple of the interval.
struct MonthBoundary {
    int x = 0;
    int64_t count = 0; // months walked since the oldest snapshot's month, from 0
    int year = 0;
    int month = 0;
    bool labelled = false;
    ChartText label; // "%d月", or "%02d/%02d" for Januaries and yearly intervals

    friend bool operator==(const MonthBoundary&, const MonthBoundary&) = default;
};

struct GridLine {
    int y = 0;
    ChartText label; // right-aligned and vertically centred

    friend bool operator==(const GridLine&, const GridLine&) = default;
};

// The whole picture of the chart for a client area of width x height; painting only draws it.
struct LineChartGeometry {
    int width = 0;
    int height = 0;
    bool empty = true; // no snapshot in the period: only the message is drawn

    // The plot spans x 56 to width - 12 and y 16 to height - 28.
    int plotLeft = 56;
    int plotTop = 16;
    int plotWidth = 0;
    int plotHeight = 0;

    ValueAxis axis;
    int64_t firstDay = 0; // day number of the oldest snapshot drawn
    int64_t daySpan = 1;  // newest minus oldest, at least 1
    std::vector<GridLine> grid;

    int64_t months = 0; // whole months from the oldest snapshot's month to the newest's
    int labelInterval = 1;
    std::vector<MonthBoundary> boundaries; // only those strictly inside the plot

    std::vector<QPoint> points;        // one per snapshot, oldest first
    std::vector<QPoint> path;          // the line through them: LinePath(points)
    std::vector<ChartText> dateLabels; // "%d/%02d" under each dot, only for 20 snapshots or fewer

    int XOfDay(int64_t day) const;
    int YOfValue(int64_t v) const;
};

LineChartGeometry ComputeLineChart(const std::vector<AssetRecord>& assets, GraphPeriod period, int width, int height);

// The month boundaries walked at most: a history longer than that (only absurd years give one)
// keeps its most recent boundaries rather than freezing the window.
constexpr int64_t MaxMonthBoundaries = MaxSeriesMonths;

} // namespace kinvarlet
