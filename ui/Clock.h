#pragma once

// Today's local date and time. Everything that asks "what day is it" goes through this seam so
// tests can fix the moment.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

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
