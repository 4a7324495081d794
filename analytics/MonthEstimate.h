#pragma once

#include "analytics/AssetPoints.h"
#include "analytics/MonthSummary.h"
#include "analytics/YearSummary.h"
#include "store/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kinvarlet {

// How a month's estimated figures came about, so that the user can judge them: the totals at the
// month's edges are interpolated between snapshots, and the further the nearest snapshot, the
// less the figure can be trusted.

// A snapshot an edge total was read from.
struct EstimateSnapshot {
    int32_t ymd = 0; // packed date, as 20240410
    int64_t amount = 0;

    friend bool operator==(const EstimateSnapshot&, const EstimateSnapshot&) = default;
};

// One edge of the month: day 1, or the end (day 1 of the next month, or the cut-off).
struct EdgeEstimate {
    int32_t ymd = 0;   // the day whose total is estimated
    bool found = false; // inside the snapshots' span; else no total
    int64_t total = 0;
    // The snapshots around the day: before is on or before it, after strictly after it. When a
    // snapshot lies on the day, it is before and after is empty. Outside the span only the
    // nearest one is set (after when the day precedes every snapshot, before when it follows).
    std::optional<EstimateSnapshot> before;
    std::optional<EstimateSnapshot> after;
    int64_t nearestDays = 0; // days to the nearest snapshot; 0 on a snapshot's day

    friend bool operator==(const EdgeEstimate&, const EdgeEstimate&) = default;
};

// The edge at a day (a packed ymd), from the knots of the asset list.
EdgeEstimate ExplainEdge(const std::vector<AssetPoint>& points, int32_t ymd);

struct MonthEstimate {
    MonthSummary summary; // the month's figures, as the charts show them
    EdgeEstimate start;
    EdgeEstimate end;

    friend bool operator==(const MonthEstimate&, const MonthEstimate&) = default;
};

// The month's figures with the way each edge total was found. cutoffYmd as for SummarizeMonth
// (the charts pass LatestAssetYmd). With no snapshot at all both edges are not found and carry no
// snapshot.
MonthEstimate ExplainMonth(const std::vector<AssetRecord>& assets, const std::vector<IncomeRecord>& incomes,
                           int32_t year, int32_t month, int32_t cutoffYmd);

// Which figure the explanation leads with.
enum class EstimateFigure { AssetChange, Spending };

// The explanation as lines of text for a tooltip, as in
//   2024年4月の資産増減（概算）: ＋￥82,800
//   4/1 の総資産 ￥2,060,000（前後の入力から推定: 2024/03/20 と 2024/04/10、最も近い入力まで 9日）
//   5/1 の総資産 ￥2,142,800（前後の入力から推定: 2024/04/10 と 2024/05/05、最も近い入力まで 4日）
// The spending explanation adds the income it starts from and the rise taken off it or the fall
// added to it, each figure with one sign. A month that cannot be estimated says which edge lies
// outside the snapshots.
std::u16string FormatMonthEstimate(const MonthEstimate& estimate, EstimateFigure figure);

// How a year's figures came about, told as a month's spending is: its two edges are January 1
// and the day its change ends (January 1 of the next year, or the latest snapshot).
struct YearEstimate {
    YearSummary summary;
    EdgeEstimate start;
    EdgeEstimate end;

    friend bool operator==(const YearEstimate&, const YearEstimate&) = default;
};
YearEstimate ExplainYear(const std::vector<AssetPoint>& points, const YearSummary& year);

// As FormatMonthEstimate's spending explanation, the edges named by their whole dates:
//   2025年の支出（概算）: ￥2,500,000
//   収入 ￥3,000,000 − 資産の増加 ￥500,000
//   2025/01/01 の総資産 ￥2,000,000（前後の入力から推定: 2024/12/20 と 2025/01/10、最も近い入力まで 9日）
//   2026/01/01 の総資産 ￥2,500,000（2026/01/01 の入力そのもの）
std::u16string FormatYearEstimate(const YearEstimate& estimate);

} // namespace kinvarlet
