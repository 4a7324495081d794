#pragma once

#include <cstdio>
#include <string>

namespace kinvarlet {

// A local date and time as the clock tells it. Plain numbers, so the core can take a moment from
// the user interface's clock without knowing the clock.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The moment as file names carry it: "20261215" for the date alone, else "20261215_153000".
inline std::u16string FileTimeStamp(const LocalTime& t, bool withTime = true) {
    char stamp[96]; // six 32-bit numbers always fit
    const int n = withTime ? std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day,
                                           t.hour, t.minute, t.second)
                           : std::snprintf(stamp, sizeof stamp, "%04d%02d%02d", t.year, t.month, t.day);
    return std::u16string(stamp, stamp + (n > 0 ? n : 0));
}

} // namespace kinvarlet
