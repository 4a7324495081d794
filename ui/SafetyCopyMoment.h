#pragma once

#include "ui/Clock.h"
#include "store/SafetyCopy.h"

// The moment of a safety copy as the clock tells it; the store takes it as plain numbers.
inline CopyMoment SafetyCopyMoment(const Clock& clock) {
    const LocalTime now = clock.Now();
    return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}
