#pragma once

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

} // namespace kinvarlet
