#pragma once

#include "store/LocalTime.h"

namespace kinvarlet {

// Today's local date and time. Everything that asks "what day is it" goes through this seam so
// tests can fix the moment.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

// The system clock in local time.
class SystemClock : public Clock {
public:
    LocalTime Now() const override;
};

} // namespace kinvarlet
