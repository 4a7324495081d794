/*
 * Recomputes everything from the plain record lists on each call, keeping no state between calls.
 * Dates take two forms: packed year-month-day integers are compared with month bounds and the
 * cut-off, while Julian day numbers measure distances between snapshots. BuildMonthSeries finds
 * the span of months, takes the latest snapshot as cut-off and calls SummarizeMonth for each
 * month, which sums the incomes and interpolates the assets at both ends.
 */
#pragma once

// The monthly figures computed the slow, obvious way: the knots rebuilt with a quadratic scan on
// every interpolation, every month summed by a plain loop. The fast code must agree with this on
// every field. Written independently of the production code on purpose: 32-bit wrapping by
// masking, exact differences with 128-bit integers.

#include "analytics/AssetPoints.h"
#include "analytics/MonthSummary.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kinvarlet {

namespace Literal {

// Goes through unsigned types because signed overflow is undefined: 2147483648 comes back as
// -2147483648.
inline int32_t Wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// INT64_MAX + 2 comes back as INT64_MIN + 1.
inline int64_t Wrap64(__int128 v) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<unsigned __int128>(v)));
}

// Nothing is normalised: 31 April packs to 20240431, between 20240430 and 20240501, although its
// Julian day is that of 1 May.
inline int32_t Ymd(int32_t y, int32_t m, int32_t d) {
    return Wrap32(static_cast<int64_t>(y) * 10000 + static_cast<int64_t>(m) * 100 + d);
}

// Counts the year from March, so that a leap day falls at its end: January and February get a = 1
// and belong to the year before. The day is simply added, which is why 31 April equals 1 May.
inline int64_t JulianDay(int32_t year, int32_t month, int32_t day) {
    const int32_t a = Wrap32(14 - static_cast<int64_t>(month)) / 12;
    const int32_t y = Wrap32(static_cast<int64_t>(year) + 4800 - a);
    // With k = month + 12 * a, (153 * k - 457) / 5 is the number of days from 1 March to the first
    // of month k: 0 for March (3), 31 for April (4), 337 for February (14).
    const int32_t m = Wrap32(Wrap32(153 * static_cast<int64_t>(Wrap32(month + 12LL * a))) - 457) / 5;
    return static_cast<int64_t>(day) + m + 365LL * y + y / 4 - y / 100 + y / 400 - 32045;
}

inline int32_t DaysInMonth(int32_t year, int32_t month) {
    const int32_t table[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Also keeps the table index within 0..11.
    if (month < 1 || month > 12) {
        return 30;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : table[month - 1];
}

// The first record in list order with a given day number becomes the knot; later ones are dropped,
// whatever their amount.
inline std::vector<AssetPoint> BuildAssetPoints(const std::vector<AssetRecord>& assets) {
    std::vector<AssetPoint> points;
    for (const AssetRecord& r : assets) {
        const int64_t jdn = Literal::JulianDay(r.year, r.month, r.day);
        bool seen = false;
        for (const AssetPoint& p : points) {
            if (p.jdn == jdn) {
                seen = true;
            }
        }
        if (!seen) {
            points.push_back({jdn, r.amount});
        }
    }
    // Day numbers are distinct by now, so the unstable sort has only one possible result, and no
    // two knots are zero days apart.
    std::sort(points.begin(), points.end(),
              [](const AssetPoint& a, const AssetPoint& b) { return a.jdn < b.jdn; });
    return points;
}

// Moves half a unit away from zero and lets the cast truncate: -1.5 becomes -2.0, then -2.
inline int64_t RoundHalfAway(double x) {
    const double r = x >= 0 ? x + 0.5 : x - 0.5;
    // The constant is 2^63, one above INT64_MAX. Casting a double outside the int64 range is
    // undefined, so the limits are tested first.
    if (r >= 9223372036854775808.0) {
        return INT64_MAX;
    }
    // Strictly below, because -2^63 itself fits.
    if (r < -9223372036854775808.0) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(r);
}

inline int64_t InterpolateAssetValue(const std::vector<AssetRecord>& assets, int32_t year, int32_t month,
                                     int32_t day, bool* found) {
    *found = false;
    // The qualifier is needed: argument-dependent lookup on AssetRecord would also find the
    // production function of the same name.
    const std::vector<AssetPoint> points = Literal::BuildAssetPoints(assets);
    if (points.empty()) {
        return 0;
    }
    const int64_t t = Literal::JulianDay(year, month, day);
    if (t < points.front().jdn || t > points.back().jdn) {
        return 0;
    }
    *found = true;
    for (size_t i = 0; i < points.size(); ++i) {
        const AssetPoint& p = points[i];
        if (p.jdn == t) {
            return p.amount;
        }
        if (p.jdn > t) {
            // Index i - 1 exists: t is not before the first knot, and a knot equal to t has
            // already returned.
            const AssetPoint& q = points[i - 1];
            const int64_t span = p.jdn - q.jdn;
            // For 1 April between 2,000,000 on 20 March and 2,105,000 on 10 April this is 105,000
            // * 12 / 21 + 2,000,000 = 2,060,000. Doubles may round differently if the operations
            // are reordered.
            const double x = static_cast<double>(static_cast<__int128>(p.amount) - q.amount) *
                                 static_cast<double>(t - q.jdn) / static_cast<double>(span) +
                             static_cast<double>(q.amount);
            return RoundHalfAway(x);
        }
    }
    return 0; // unreachable: t is not above the last knot
}

inline int32_t LatestAssetYmd(const std::vector<AssetRecord>& assets) {
    int32_t latest = 0;
    // Lets a ledger with only negative packed dates report its true maximum instead of 0, which is
    // the result for an empty list.
    bool first = true;
    for (const AssetRecord& r : assets) {
        const int32_t ymd = Ymd(r.year, r.month, r.day);
        if (first || ymd > latest) {
            latest = ymd;
            first = false;
        }
    }
    return latest;
}

inline MonthSummary SummarizeMonth(const std::vector<AssetRecord>& assets,
                                   const std::vector<IncomeRecord>& incomes, int32_t year, int32_t month,
                                   int32_t cutoffYmd) {
    MonthSummary s;
    s.year = year;
    s.month = month;
    const int32_t days = Literal::DaysInMonth(year, month);
    s.startYmd = Ymd(year, month, 1);
    const int32_t lastYmd = Ymd(year, month, days);
    // Adding 101 to the packed month gives the first of the next one: 20240400 + 101 = 20240501.
    // December needs the year raised instead.
    const int32_t nextYmd =
        month == 12 ? Wrap32((static_cast<int64_t>(year) + 1) * 10000 + 101)
                    : Wrap32(static_cast<int64_t>(year) * 10000 + static_cast<int64_t>(month) * 100 + 101);
    // A cut-off of zero or below, or one not before the next month's first, has no effect. One on
    // the month's last day still counts as a cut-off.
    const int32_t effective = cutoffYmd > 0 && cutoffYmd < nextYmd ? cutoffYmd : nextYmd;
    s.isCutOff = effective < nextYmd;
    // The last day whose income counts. The assets are read at effective instead, which without a
    // cut-off is the first of the next month.
    s.endYmd = s.isCutOff ? effective : lastYmd;
    for (const IncomeRecord& r : incomes) {
        const int32_t ymd = Ymd(r.year, r.month, r.day);
        if (s.startYmd <= ymd && ymd <= lastYmd) {
            s.incomeTotal = Wrap64(static_cast<__int128>(s.incomeTotal) + r.amount);
        }
    }
    if (s.endYmd >= s.startYmd) {
        for (const IncomeRecord& r : incomes) {
            const int32_t ymd = Ymd(r.year, r.month, r.day);
            if (s.startYmd <= ymd && ymd <= s.endYmd) {
                s.incomeToEnd = Wrap64(static_cast<__int128>(s.incomeToEnd) + r.amount);
            }
        }
    }
    for (const AssetRecord& r : assets) {
        // Compares the fields rather than packed dates, so a snapshot on 31 April counts for
        // April.
        if (r.year == year && r.month == month) {
            ++s.snapshotCount;
        }
    }
    // The cut-off lies before the month: the asset figures stay 0 and the month is not computable.
    if (effective < s.startYmd) {
        return s;
    }
    bool startFound = false;
    bool endFound = false;
    const int64_t start = Literal::InterpolateAssetValue(assets, year, month, 1, &startFound);
    const int64_t end = Literal::InterpolateAssetValue(assets, effective / 10000, (effective / 100) % 100,
                                                       effective % 100, &endFound);
    // One edge alone is not enough; both assetsAtStart and assetsAtEnd then stay 0.
    if (startFound && endFound) {
        s.isComputable = true;
        s.assetsAtStart = start;
        s.assetsAtEnd = end;
        s.assetChange = Wrap64(static_cast<__int128>(end) - start);
        // What came in and did not stay: 300,000 of income with assets up by 82,800 gives 217,200.
        s.spending = Wrap64(static_cast<__int128>(s.incomeToEnd) - s.assetChange);
    }
    return s;
}

// A month as a calendar pair. A record's month outside 1..12 (only a legacy file holds one) counts
// as the month that many months away from January of its year, as its month key says.
struct CalendarMonth {
    // 64 bits, so that stepping past the last 32-bit year cannot overflow.
    int64_t year;
    int32_t month; // 1..12

    static CalendarMonth Of(int32_t year, int32_t month) {
        CalendarMonth c{year, month};
        while (c.month < 1) {
            c.month += 12;
            --c.year;
        }
        while (c.month > 12) {
            c.month -= 12;
            ++c.year;
        }
        return c;
    }
    bool operator<(const CalendarMonth& o) const { return year != o.year ? year < o.year : month < o.month; }
    bool operator==(const CalendarMonth& o) const = default;
    CalendarMonth Next() const { return month == 12 ? CalendarMonth{year + 1, 1} : CalendarMonth{year, month + 1}; }
};

// The span walked month by month from the earliest record's month to the latest's, then cut to
// its most recent lastMonths.
inline std::vector<MonthSummary> BuildMonthSeries(const std::vector<AssetRecord>& assets,
                                                  const std::vector<IncomeRecord>& incomes,
                                                  int32_t lastMonths) {
    std::vector<CalendarMonth> seen;
    for (const AssetRecord& r : assets) {
        seen.push_back(CalendarMonth::Of(r.year, r.month));
    }
    for (const IncomeRecord& r : incomes) {
        seen.push_back(CalendarMonth::Of(r.year, r.month));
    }
    if (seen.empty()) {
        return {};
    }
    const CalendarMonth earliest = *std::min_element(seen.begin(), seen.end());
    const CalendarMonth latest = *std::max_element(seen.begin(), seen.end());
    std::vector<CalendarMonth> span;
    // Both ends are included, so there is at least one month. The walk is not capped at
    // MaxSeriesMonths, so ledgers given to it need a short span.
    for (CalendarMonth c = earliest; !(latest < c); c = c.Next()) {
        span.push_back(c);
    }
    if (lastMonths > 0 && span.size() > static_cast<size_t>(lastMonths)) {
        span.erase(span.begin(), span.end() - lastMonths);
    }
    // Taken from all snapshots; 0 without any, which SummarizeMonth reads as no cut-off.
    const int32_t cutoff = Literal::LatestAssetYmd(assets);
    std::vector<MonthSummary> series;
    for (const CalendarMonth& c : span) {
        series.push_back(Literal::SummarizeMonth(assets, incomes, static_cast<int32_t>(c.year), c.month, cutoff));
    }
    return series;
}

} // namespace Literal

} // namespace kinvarlet
