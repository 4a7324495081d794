#pragma once

#include "ui/Clock.h"

namespace kinvarlet {

// A clock that stands still at a moment the test chose (and may move).
class FixedClock : public Clock {
public:
    FixedClock() = default;
    explicit FixedClock(LocalTime now) : now_(now) {}
    void Set(LocalTime now) { now_ = now; }
    LocalTime Now() const override { return now_; }

private:
    LocalTime now_{2026, 4, 15, 10, 30, 0};
};

} // namespace kinvarlet
