/*
 * Converts between Gregorian dates, day numbers and month indexes using integer arithmetic alone.
 * JulianDay and DateOfJulianDay are inverses for valid dates from day number 0 on, as are
 * MonthIndex and MonthOfIndex for months 1 to 12.
 */
#include "analytics/Calendar.h"

#include "analytics/AsciiText.h"
#include "analytics/Wrapping.h"

namespace kinvarlet {

bool IsLeapYear(int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 30;
    }
    if (month == 2 && IsLeapYear(year)) {
        return 29;
    }
    return Lengths[month - 1];
}

int64_t JulianDay(int32_t year, int32_t month, int32_t day) {
    using namespace Wrapping;
    // a is 1 for January and February, which then count as months 13 and 14 of the year before.
    // The leap day thus falls at the year's end, and monthTerm is the number of days since March
    // 1: 0 for March, 31 for April, 306 for January.
    const int32_t a = Sub32(14, month) / 12;
    const int32_t y = Sub32(Add32(year, 4800), a);
    const int32_t monthTerm = Sub32(Mul32(153, Add32(month, Mul32(12, a))), 457) / 5;
    return static_cast<int64_t>(day) + monthTerm + 365 * static_cast<int64_t>(y) + y / 4 - y / 100 + y / 400 -
           32045;
}

int64_t MonthIndex(int32_t year, int32_t month) {
    return int64_t{year} * 12 + (int64_t{month} - 1);
}

YearMonth MonthOfIndex(int64_t index) {
    // Division rounding down, not toward zero: the months before year 0 stay 1..12.
    int64_t year = index / 12;
    // Index -1 divides to 0 with remainder -1, so the year becomes -1 and the month 12.
    if (index % 12 < 0) {
        --year;
    }
    return YearMonth{static_cast<int32_t>(year), static_cast<int32_t>(index - year * 12) + 1};
}

CivilDate DateOfJulianDay(int64_t jdn) {
    // Richards' algorithm, in 64 bits so that no term overflows for any date a record can hold.
    const int64_t f = jdn + 1401 + (((4 * jdn + 274277) / 146097) * 3) / 4 - 38;
    const int64_t e = 4 * f + 3;
    // g is the day within a year starting in March. For 2451545 it is 306 and h is 1532, giving
    // day 1, month 1 and year 2000.
    const int64_t g = (e % 1461) / 4;
    const int64_t h = 5 * g + 2;
    const int64_t day = (h % 153) / 5 + 1;
    const int64_t month = (h / 153 + 2) % 12 + 1;
    const int64_t year = e / 1461 - 4716 + (12 + 2 - month) / 12;
    return {static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

} // namespace kinvarlet
