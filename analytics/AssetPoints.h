#pragma once

#include "store/Records.h"

#include <cstdint>
#include <vector>

namespace kinvarlet {

// One interpolation knot: a snapshot's day number and its total.
struct AssetPoint {
    int64_t jdn = 0;
    int64_t amount = 0; // whole yen

    friend bool operator==(const AssetPoint&, const AssetPoint&) = default;
};

// The knots of the asset list (newest first), ascending by jdn, one per day number. Of several
// snapshots on one day the one nearest the front of the list wins.
std::vector<AssetPoint> BuildAssetPoints(const std::vector<AssetRecord>& assets);

// Total assets on a day number, from knots as BuildAssetPoints gives them (binary search).
// Returns 0 with *found false outside the knots' span (no extrapolation); found may be null.
int64_t InterpolateAtDay(const std::vector<AssetPoint>& points, int64_t jdn, bool* found = nullptr);

// Total assets on a date, interpolated linearly between the snapshots around it. An exact hit
// returns the snapshot's amount; in between, the value is rounded half away from zero.
int64_t InterpolateAssetValue(const std::vector<AssetRecord>& assets, int32_t year, int32_t month,
                              int32_t day, bool* found = nullptr);

} // namespace kinvarlet
