/*
 * Explains how a month's or year's estimated spending or asset change came about, as data and then
 * as text. ExplainEdge looks up the total on each boundary day of the period, with the snapshots
 * around it. ExplainMonth and ExplainYear join two such edges to a summary, and the two public
 * formatters reduce month and year to the same set of figures, so one function writes both texts.
 */
#include "analytics/MonthEstimate.h"

#include "analytics/AmountText.h"
#include "analytics/AsciiText.h"
#include "analytics/AssetPoints.h"
#include "analytics/Calendar.h"
#include "analytics/ChartTexts.h"
#include "store/Records.h"

#include <algorithm>

namespace kinvarlet {

namespace {

int64_t Distance(int64_t a, int64_t b) {
    return a > b ? a - b : b - a;
}

} // namespace

// The totals are those of the month's summary: the same interpolation on the same knots.
EdgeEstimate ExplainEdge(const std::vector<AssetPoint>& points, int32_t ymd) {
    EdgeEstimate edge;
    edge.ymd = ymd;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    UnpackYmd(ymd, year, month, day);
    const int64_t jdn = JulianDay(year, month, day);
    const int64_t total = InterpolateAtDay(points, jdn, &edge.found);
    edge.total = edge.found ? total : 0;
    if (points.empty()) {
        return edge;
    }
    // Finds the first knot strictly later than the day, so the knot before it is on the day or
    // earlier. This needs knots ascending by day number, as BuildAssetPoints returns them.
    const auto after = std::upper_bound(points.begin(), points.end(), jdn,
                                        [](int64_t t, const AssetPoint& p) { return t < p.jdn; });
    const auto snapshot = [](const AssetPoint& p) {
        const CivilDate date = DateOfJulianDay(p.jdn);
        return EstimateSnapshot{PackYmd(date.year, date.month, date.day), p.amount};
    };
    // A starting value for std::min that is always replaced, since a non-empty list has a knot on
    // at least one side.
    int64_t nearest = INT64_MAX;
    if (after != points.begin()) {
        const AssetPoint& b = *(after - 1);
        edge.before = snapshot(b);
        nearest = Distance(jdn, b.jdn);
    }
    // On an exact hit the later snapshot is left out, which is how EdgeLine recognises a total
    // that was entered and not estimated. With knots on 3/20 and 4/5, the edge 4/1 gets both, and
    // nearest is the smaller of 12 and 4 days.
    if (after != points.end() && (after == points.begin() || (after - 1)->jdn != jdn)) {
        edge.after = snapshot(*after);
        nearest = std::min(nearest, Distance(after->jdn, jdn));
    }
    edge.nearestDays = nearest;
    return edge;
}

namespace {

std::u16string MonthDay(int32_t ymd) {
    int32_t y = 0;
    int32_t m = 0;
    int32_t d = 0;
    UnpackYmd(ymd, y, m, d);
    return FormatAscii("%d/%d", m, d);
}

// Writes the full date; snapshots named in an edge line use it even when the edge itself is shown
// as month and day.
std::u16string SlashDate(int32_t ymd) {
    int32_t y = 0;
    int32_t m = 0;
    int32_t d = 0;
    UnpackYmd(ymd, y, m, d);
    return FormatSlashDate(y, m, d);
}

// The edge's day is named as the reader needs it: "4/1" inside a month's explanation, the whole
// date in a year's, whose two edges are both January 1.
std::u16string EdgeLine(const EdgeEstimate& e, bool withYear) {
    std::u16string line = (withYear ? SlashDate(e.ymd) : MonthDay(e.ymd)) + u" の総資産";
    // A missing total means the day lies outside the snapshots' span, so at most one neighbour is
    // set, and which one tells whether the day is too early or too late. Neither is set when there
    // are no snapshots.
    if (!e.found) {
        line += u"は推定できません（";
        if (e.after && !e.before) {
            line += SlashDate(e.after->ymd) + u" の最初の入力より前";
        } else if (e.before) {
            line += SlashDate(e.before->ymd) + u" の最後の入力より後";
        } else {
            line += u"入力がありません";
        }
        return line + u"）";
    }
    line += u" " + FormatYenSigned(e.total);
    // A found total with no later snapshot is an exact hit, so before is set and holds that very
    // day.
    if (!e.after) {
        return line + u"（" + SlashDate(e.before->ymd) + u" の入力そのもの）";
    }
    // Said for a reader who is not an accountant: the total is estimated from the entries on either side.
    return line + u"（前後の入力から推定: " + SlashDate(e.before->ymd) + u" と " + SlashDate(e.after->ymd) +
           u"、最も近い入力まで " + FormatAscii("%lld", static_cast<long long>(e.nearestDays)) + u"日）";
}

} // namespace

MonthEstimate ExplainMonth(const std::vector<AssetRecord>& assets, const std::vector<IncomeRecord>& incomes,
                           int32_t year, int32_t month, int32_t cutoffYmd) {
    MonthEstimate e;
    e.summary = SummarizeMonth(assets, incomes, year, month, cutoffYmd);
    // The knots are built once and serve both edges.
    const std::vector<AssetPoint> points = BuildAssetPoints(assets);
    e.start = ExplainEdge(points, PackYmd(year, month, 1));
    e.end = ExplainEdge(points, MonthChangeEndYmd(year, month, cutoffYmd));
    return e;
}

namespace {

// The figures an explanation tells, of a month or of a year.
struct ExplainedFigures {
    std::u16string period; // "2024年4月", "2025年"
    bool isComputable = false;
    int64_t income = 0; // the incomes counted
    int64_t assetChange = 0;
    int64_t spending = 0;
    std::optional<int32_t> cutOffYmd; // counted only up to this day (the latest snapshot)
};

std::u16string FormatEstimate(const ExplainedFigures& f, EstimateFigure figure, const EdgeEstimate& start,
                              const EdgeEstimate& end, bool withYear) {
    std::u16string text = f.period;
    text += figure == EstimateFigure::Spending ? u"の支出（概算）" : u"の資産増減（概算）";
    if (f.isComputable) {
        text += u": " + (figure == EstimateFigure::Spending ? FormatSpending(f.spending) : FormatAssetChange(f.assetChange));
    } else {
        text += u": 推定できません";
    }
    // Only a computable spending figure gets its calculation spelled out. The edge lines below are
    // written in every case, because they show which boundary could not be estimated.
    if (figure == EstimateFigure::Spending && f.isComputable) {
        // One sign per figure: a rise of the assets is taken off the income, a fall added to it.
        text += u"\n収入 " + FormatYen(f.income);
        // FormatYen drops the sign, so the words and the symbol carry the direction: income
        // 300,000 with a change of -50,000 reads 収入 ￥300,000 ＋ 資産の減少 ￥50,000.
        if (f.assetChange > 0) {
            text += u" − 資産の増加 " + FormatYen(f.assetChange);
        } else if (f.assetChange < 0) {
            text += u" ＋ 資産の減少 " + FormatYen(f.assetChange);
        } else {
            text += u"（資産の増減なし）";
        }
    }
    if (f.cutOffYmd) {
        text += u"\n" + SlashDate(*f.cutOffYmd) + u"（最新の入力）までの集計";
    }
    text += u"\n" + EdgeLine(start, withYear);
    text += u"\n" + EdgeLine(end, withYear);
    return text;
}

} // namespace

std::u16string FormatMonthEstimate(const MonthEstimate& estimate, EstimateFigure figure) {
    const MonthSummary& s = estimate.summary;
    // The initializer is positional. Income, asset change and spending have the same type, so
    // reordering the fields of ExplainedFigures would swap them without a compile error.
    ExplainedFigures f{FormatYearMonth(s.year, s.month), s.isComputable, s.incomeToEnd, s.assetChange, s.spending,
                       std::nullopt};
    // When the end day precedes the start, no day of the month was counted, and a line saying the
    // figures run up to that day would mislead.
    if (s.isCutOff && s.endYmd >= s.startYmd) {
        f.cutOffYmd = s.endYmd;
    }
    return FormatEstimate(f, figure, estimate.start, estimate.end, false);
}

// Takes knots that are already built, so one set can serve several years; they must be ascending
// with one per day, as BuildAssetPoints gives them.
YearEstimate ExplainYear(const std::vector<AssetPoint>& points, const YearSummary& year) {
    return YearEstimate{year, ExplainEdge(points, year.startYmd), ExplainEdge(points, year.endYmd)};
}

std::u16string FormatYearEstimate(const YearEstimate& estimate) {
    const YearSummary& y = estimate.summary;
    ExplainedFigures f{FormatAscii("%d", y.year) + u"年", y.isComputable, y.incomeTotal, y.assetChange, y.spending,
                       std::nullopt};
    if (y.isCutOff) {
        f.cutOffYmd = y.endYmd;
    }
    // Years are explained for spending only, and the edges carry their full dates.
    return FormatEstimate(f, EstimateFigure::Spending, estimate.start, estimate.end, true);
}

} // namespace kinvarlet
