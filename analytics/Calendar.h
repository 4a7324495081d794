#pragma once

#include <cstdint>
#include <string>

namespace kinvarlet {

// Gregorian leap years: divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int32_t year);

// Length of a month; a month outside 1..12 counts as 30 days.
int32_t DaysInMonth(int32_t year, int32_t month);

// The Gregorian day number (2000-01-01 is 2451545). Inputs are not validated: the result is linear
// in the day, so day 31 of a 30-day month is the next month's first day. The intermediate products
// and quotients are 32-bit and wrap on absurd inputs (never undefined); 365 * y and the final sum
// are 64-bit.
int64_t JulianDay(int32_t year, int32_t month, int32_t day);

// Months counted from January of year 0: year * 12 + (month - 1), in 64 bits since absurd years
// from an old data file do not fit 32. A month outside 1..12 counts from its year's January, so
// month 13 is the next January and month 0 the previous December.
int64_t MonthIndex(int32_t year, int32_t month);

// The calendar month of a MonthIndex, month 1..12 before year 0 too. A year beyond 32 bits wraps.
struct YearMonth {
    int32_t year = 0;
    int32_t month = 1;
};
YearMonth MonthOfIndex(int64_t index);

// The Gregorian date of a day number: the inverse of JulianDay for every valid date from
// 4713 BC on (day number 0 and above).
struct CivilDate {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};
CivilDate DateOfJulianDay(int64_t jdn);

} // namespace kinvarlet
