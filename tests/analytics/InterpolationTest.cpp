/*
 * Checks the linear interpolation of total assets between snapshots: halves round away from zero,
 * nothing is extrapolated, and results saturate at the 64-bit limits. It also fixes which snapshot
 * wins when two share a day number, seen both in the interpolated value and in the knots that
 * BuildAssetPoints returns. The last test calls InterpolateAtDay on ready-made knots, without
 * records or calendar dates.
 */
#include "analytics/AssetPoints.h"
#include "analytics/Calendar.h"

#include "AnalyticsTestData.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace kinvarlet {

namespace {

struct InterpolationCase {
    const char* name;
    std::vector<AssetRecord> assets; // newest first
    int32_t year, month, day;
    // Is 0 wherever found is false, so only the flag tells a missing value from a real zero.
    int64_t expected;
    bool found;
};

TEST(Interpolation, ValuesBetweenAndAtSnapshots) {
    const std::vector<AssetRecord> thirds = {Asset(2024, 1, 13, 1000001), Asset(2024, 1, 10, 1000000)};
    const std::vector<AssetRecord> negative = {Asset(2024, 1, 3, 0), Asset(2024, 1, 1, -3)};
    const std::vector<AssetRecord> positiveHalf = {Asset(2024, 1, 3, 3), Asset(2024, 1, 1, 0)};
    // 2^53 + 1: a double cannot hold it.
    const std::vector<AssetRecord> fine = {Asset(2024, 2, 1, 9007199254740993), Asset(2024, 1, 1, 0)};
    // The difference is 10^19, above the int64 limit of about 9.22 * 10^18, so it cannot be formed
    // in 64 bits.
    const std::vector<AssetRecord> opposite = {Asset(2024, 1, 3, 5000000000000000000),
                                               Asset(2024, 1, 1, -5000000000000000000)};
    // The exact middle is INT64_MAX - 0.5, but as a double the amount becomes 2^63, which int64
    // cannot hold; the result has to be clamped before the conversion.
    const std::vector<AssetRecord> top = {Asset(2024, 1, 3, INT64_MAX), Asset(2024, 1, 1, INT64_MAX - 1)};
    // The exact middle is INT64_MIN + 1, but doubles of this size lie 1024 apart, so the 1 is lost
    // and INT64_MIN is expected.
    const std::vector<AssetRecord> bottom = {Asset(2024, 1, 3, INT64_MIN + 2), Asset(2024, 1, 1, INT64_MIN)};
    // Day 31 of April is May 1: one day number for two dates.
    const std::vector<AssetRecord> aliased = {Asset(2024, 4, 31, 7), Asset(2024, 5, 1, 9)};
    const InterpolationCase cases[] = {
        {"1,000,000.33 rounds down", thirds, 2024, 1, 11, 1000000, true},
        {"1,000,000.67 rounds up", thirds, 2024, 1, 12, 1000001, true},
        {"-1.5 rounds away from zero", negative, 2024, 1, 2, -2, true},
        {"1.5 rounds away from zero", positiveHalf, 2024, 1, 2, 2, true},
        {"first snapshot is inside", thirds, 2024, 1, 10, 1000000, true},
        {"last snapshot is inside", thirds, 2024, 1, 13, 1000001, true},
        {"before the first: no extrapolation", thirds, 2024, 1, 9, 0, false},
        {"after the last: no extrapolation", thirds, 2024, 1, 14, 0, false},
        {"no snapshots", {}, 2024, 1, 11, 0, false},
        {"an exact hit is the amount itself", fine, 2024, 2, 1, 9007199254740993, true},
        {"a difference beyond 64 bits still meets in the middle", opposite, 2024, 1, 2, 0, true},
        {"a value rounding past INT64_MAX saturates", top, 2024, 1, 2, INT64_MAX, true},
        {"stays at INT64_MIN", bottom, 2024, 1, 2, INT64_MIN, true},
        {"the snapshot nearer the front wins a shared day number", aliased, 2024, 5, 1, 7, true},
    };
    for (const InterpolationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected flag, so a call that leaves it unwritten fails.
        bool found = !c.found;
        EXPECT_EQ(InterpolateAssetValue(c.assets, c.year, c.month, c.day, &found), c.expected);
        EXPECT_EQ(found, c.found);
        // The flag is optional; leaving it out must not change the value.
        EXPECT_EQ(InterpolateAssetValue(c.assets, c.year, c.month, c.day), c.expected);
    }
}

TEST(Interpolation, TheSnapshotNearestTheFrontWinsADate) {
    // Newest first, as the list is kept, and in a list out of order (as read from a legacy file).
    const std::vector<AssetRecord> newestFirst = {Asset(2024, 1, 20, 900), Asset(2024, 1, 10, 500),
                                                  Asset(2024, 1, 10, 700), Asset(2024, 1, 1, 0)};
    // 500 stands before 700 in both lists, so position decides, not the amount. The knots still
    // come out sorted by day.
    const std::vector<AssetRecord> unordered = {Asset(2024, 1, 1, 0), Asset(2024, 1, 10, 500),
                                                Asset(2024, 1, 20, 900), Asset(2024, 1, 10, 700)};
    for (const auto* assets : {&newestFirst, &unordered}) {
        EXPECT_EQ(InterpolateAssetValue(*assets, 2024, 1, 10), 500);
        EXPECT_EQ(BuildAssetPoints(*assets), (std::vector<AssetPoint>{{JulianDay(2024, 1, 1), 0},
                                                                      {JulianDay(2024, 1, 10), 500},
                                                                      {JulianDay(2024, 1, 20), 900}}));
    }
}

TEST(Interpolation, InterpolateAtDayUsesTheKnots) {
    // One yen a day from day 100 to day 103, so day 101 gives 1.
    const std::vector<AssetPoint> points = {{100, 0}, {103, 3}};
    bool found = false;
    EXPECT_EQ(InterpolateAtDay(points, 101, &found), 1);
    EXPECT_TRUE(found);
    // The flag is still true from the call before, so this also shows that a miss resets it.
    EXPECT_EQ(InterpolateAtDay(points, 99, &found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(InterpolateAtDay({}, 100, &found), 0);
    EXPECT_FALSE(found);
}

} // namespace

} // namespace kinvarlet
