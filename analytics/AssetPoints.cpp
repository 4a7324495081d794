#include "analytics/AssetPoints.h"

#include "analytics/Calendar.h"
#include "analytics/Wrapping.h"

#include <algorithm>

namespace kinvarlet {

namespace {

// a - b as a double, taken exactly before the one rounding: the difference of two totals of
// opposite sign can exceed int64. Whenever it fits, this is the same double as converting the
// 64-bit difference.
double ExactDifference(int64_t a, int64_t b) {
    if (a >= b) {
        return static_cast<double>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
    }
    return -static_cast<double>(static_cast<uint64_t>(b) - static_cast<uint64_t>(a));
}

// Half away from zero: truncate x + 0.5 (x >= 0) or x - 0.5 (x < 0). A value rounding beyond the
// 64-bit range saturates instead of being undefined.
int64_t RoundHalfAwayFromZero(double x) {
    const double r = x >= 0 ? x + 0.5 : x - 0.5;
    if (r >= 0x1p63) {
        return INT64_MAX;
    }
    if (r < -0x1p63) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(r);
}

} // namespace

std::vector<AssetPoint> BuildAssetPoints(const std::vector<AssetRecord>& assets) {
    std::vector<AssetPoint> keyed;
    keyed.reserve(assets.size());
    for (const AssetRecord& r : assets) {
        keyed.push_back({JulianDay(r.year, r.month, r.day), r.amount});
    }

    std::vector<AssetPoint> points;
    points.reserve(keyed.size());
    const bool newestFirst = std::is_sorted(
        keyed.rbegin(), keyed.rend(), [](const AssetPoint& a, const AssetPoint& b) { return a.jdn < b.jdn; });
    if (newestFirst) {
        // The usual case: walking from the back gives ascending days, and within one day the last
        // record met is the one nearest the front.
        for (auto it = keyed.rbegin(); it != keyed.rend(); ++it) {
            if (!points.empty() && points.back().jdn == it->jdn) {
                points.back().amount = it->amount;
            } else {
                points.push_back(*it);
            }
        }
        return points;
    }
    // A list out of order (e.g. just read from a legacy file): a stable sort keeps list order
    // within one day, so the first of each day is the one nearest the front.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const AssetPoint& a, const AssetPoint& b) { return a.jdn < b.jdn; });
    for (const AssetPoint& p : keyed) {
        if (points.empty() || points.back().jdn != p.jdn) {
            points.push_back(p);
        }
    }
    return points;
}

int64_t InterpolateAtDay(const std::vector<AssetPoint>& points, int64_t jdn, bool* found) {
    if (found) {
        *found = false;
    }
    if (points.empty() || jdn < points.front().jdn || jdn > points.back().jdn) {
        return 0;
    }
    if (found) {
        *found = true;
    }
    const auto p = std::lower_bound(points.begin(), points.end(), jdn,
                                    [](const AssetPoint& a, int64_t t) { return a.jdn < t; });
    if (p->jdn == jdn) {
        return p->amount;
    }
    const auto q = p - 1;
    const double x = ExactDifference(p->amount, q->amount) * ExactDifference(jdn, q->jdn) /
                         ExactDifference(p->jdn, q->jdn) +
                     static_cast<double>(q->amount);
    return RoundHalfAwayFromZero(x);
}

int64_t InterpolateAssetValue(const std::vector<AssetRecord>& assets, int32_t year, int32_t month,
                              int32_t day, bool* found) {
    return InterpolateAtDay(BuildAssetPoints(assets), JulianDay(year, month, day), found);
}

} // namespace kinvarlet
