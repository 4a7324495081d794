#pragma once

#include "store/Records.h"
#include "ui/Rect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kinvarlet {

// One plotted snapshot of the mini chart.
struct ChartPoint {
    int64_t jdn = 0;      // day number of the snapshot's date
    int64_t amount = 0;   // total assets in yen
    std::u16string label; // "5/3": month and day without leading zeros

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Values of the value axis. The axis reaches 100,000 yen below the lowest total and up to
// 200,000 above the highest, which for totals near the ends of the 64-bit range lies beyond it:
// the axis is computed in 128 bits so such ledgers still get a sound chart.
using ChartValue = __int128;

// A 1-px line from (x1, y1) towards (x2, y2); the end point itself is not painted, so segments
// that meet do not overlap.
struct ChartSegment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    friend bool operator==(const ChartSegment&, const ChartSegment&) = default;
};

// One horizontal grid line and its value label to the left of the plot.
struct ChartGridLine {
    ChartValue value = 0;
    ChartSegment line;
    Rect labelRect; // the label is right-aligned and vertically centred in it
    // The value in 万; none when it would not fit the 15 characters the chart has room for.
    std::optional<std::u16string> label;

    friend bool operator==(const ChartGridLine&, const ChartGridLine&) = default;
};

// Where one point lands on the screen, its dot and, for every k-th point and the last, its date.
struct ChartMark {
    int x = 0;
    int y = 0;
    Rect dot;                          // a filled circle in this box
    std::optional<Rect> dateLabelRect; // the point's label, centred in it, when it carries one

    friend bool operator==(const ChartMark&, const ChartMark&) = default;
};

// Everything the mini chart paints, for a client area of width x height pixels.
struct MiniChartGeometry {
    int width = 0;
    int height = 0;
    ChartSegment verticalAxis;
    ChartSegment baseline;
    // Oldest first. Empty only when there is no snapshot at all: the chart then shows its axes.
    std::vector<ChartPoint> points;
    int64_t firstJdn = 0; // the time axis starts here ...
    int64_t xspan = 0;    // ... and spans this many days (at least 1)
    ChartValue yMin = 0;
    ChartValue yMax = 0;
    ChartValue yRange = 0;
    ChartValue gridStep = 0;
    std::vector<ChartGridLine> grid; // bottom to top
    std::vector<ChartMark> marks;    // one per point, in the same order
    int labelInterval = 1;           // k: points 0, k, 2k, ... and the last carry their date

    // The polyline through the marks is drawn only from two points on.
    bool HasLine() const { return marks.size() >= 2; }
};

// Day numbers from today's back to 365 days before it are plotted: a snapshot exactly a year old
// still is. When none is that recent the newest snapshot alone is shown, however old.
constexpr int64_t MiniChartDays = 365;

// The points of the chart: the snapshots from todayJdn - 365 on (later ones too), oldest first,
// or the newest snapshot alone when none qualifies. assets is newest first.
std::vector<ChartPoint> MiniChartPoints(const std::vector<AssetRecord>& assets, int64_t todayJdn);

// The whole chart for the asset list and today's day number.
MiniChartGeometry ComputeMiniChart(const std::vector<AssetRecord>& assets, int64_t todayJdn, int width,
                                   int height);

} // namespace kinvarlet
