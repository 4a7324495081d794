#include "analytics/Calendar.h"
#include "store/Utf.h"

#include <gtest/gtest.h>

#include <climits>

namespace kinvarlet {

namespace {

struct DayNumberCase {
    int32_t year, month, day;
    int64_t expected;
};

// Known Gregorian day numbers, and absurd inputs whose 32-bit terms wrap (expected values worked
// out with explicit modulo-2^32 arithmetic).
TEST(Calendar, JulianDayOfKnownDates) {
    const DayNumberCase cases[] = {
        {2000, 1, 1, 2451545},
        {2024, 1, 1, 2460311},
        {2024, 3, 1, 2460371},
        {1900, 3, 1, 2415080},
        {1, 1, 1, 1721426},
        {9999, 12, 31, 5373484},
        {-4713, 11, 24, 0},
        {0, 0, 0, 1721028},
        {INT32_MAX, 1, 1, -784350575609},
        {INT32_MIN, 12, 31, -784350574880},
        {2024, INT32_MIN, 1, 65365151641},
        {2024, INT32_MAX, 1, 65365151611},
        {INT32_MAX, INT32_MAX, INT32_MAX, -716840400664},
        {INT32_MIN, INT32_MIN, INT32_MIN, -721135367563},
        {INT32_MAX - 4799, 1, 1, 784352264201},
    };
    for (const DayNumberCase& c : cases) {
        EXPECT_EQ(JulianDay(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Walking every day of years 1 to 9999 in calendar order, each day is one more than the last, so
// the month lengths and the leap rule agree with the day numbers.
TEST(Calendar, DayNumbersAreConsecutiveOverYears1To9999) {
    int64_t previous = JulianDay(1, 1, 1) - 1;
    int64_t days = 0;
    for (int32_t y = 1; y <= 9999; ++y) {
        for (int32_t m = 1; m <= 12; ++m) {
            const int32_t length = DaysInMonth(y, m);
            for (int32_t d = 1; d <= length; ++d) {
                const int64_t jdn = JulianDay(y, m, d);
                ASSERT_EQ(jdn, previous + 1) << y << "-" << m << "-" << d;
                previous = jdn;
                ++days;
            }
            // The day after the month's last is the next month's first.
            ASSERT_EQ(JulianDay(y, m, length + 1), previous + 1) << y << "-" << m;
        }
    }
    EXPECT_EQ(days, 3652059); // 9999 Gregorian years
}

TEST(Calendar, DayThirtyOneOfAThirtyDayMonthIsTheNextFirst) {
    EXPECT_EQ(JulianDay(2024, 4, 31), JulianDay(2024, 5, 1));
    EXPECT_EQ(JulianDay(2023, 2, 30), JulianDay(2023, 3, 2));
}

TEST(Calendar, LeapYears) {
    const struct {
        int32_t year;
        bool leap;
    } cases[] = {
        {1900, false}, {2000, true}, {2024, true}, {2023, false}, {2100, false},
        {2400, true},  {4, true},    {1, false},   {0, true},     {-4, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
    }
}

TEST(Calendar, DaysInMonth) {
    const struct {
        int32_t year, month, days;
    } cases[] = {
        {2024, 2, 29}, {1900, 2, 28},  {2000, 2, 29}, {2023, 2, 28},  {2024, 1, 31},  {2024, 4, 30},
        {2024, 9, 30}, {2024, 12, 31}, {2024, 0, 30}, {2024, 13, 30}, {2024, -1, 30}, {2024, INT32_MIN, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

} // namespace

namespace {

// Every day of the years a date picker can show round-trips, and so do the far ends.
TEST(Calendar, DateOfJulianDayInvertsJulianDay) {
    for (const int32_t year : {1, 1600, 1900, 2000, 2023, 2024, 2100, 9999}) {
        for (int32_t month = 1; month <= 12; ++month) {
            for (int32_t day = 1; day <= DaysInMonth(year, month); ++day) {
                ASSERT_EQ(DateOfJulianDay(JulianDay(year, month, day)), (CivilDate{year, month, day}))
                    << year << "-" << month << "-" << day;
            }
        }
    }
    EXPECT_EQ(DateOfJulianDay(0), (CivilDate{-4713, 11, 24}));
    EXPECT_EQ(DateOfJulianDay(2451545), (CivilDate{2000, 1, 1}));
}

} // namespace

} // namespace kinvarlet
