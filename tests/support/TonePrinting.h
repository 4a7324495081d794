/*
 * Gives GoogleTest a readable name for a tone; a value outside the four cases falls past the
 * switch and prints as its number, in the form Tone(n).
 */
#pragma once

// Readable tones in failure messages.

#include "analytics/Tone.h"

#include <ostream>

namespace kinvarlet {

inline void PrintTo(Tone tone, std::ostream* os) {
    switch (tone) {
    case Tone::Primary:
        *os << "Primary";
        return;
    case Tone::Secondary:
        *os << "Secondary";
        return;
    case Tone::Rise:
        *os << "Rise";
        return;
    case Tone::Fall:
        *os << "Fall";
        return;
    }
    *os << "Tone(" << static_cast<int>(tone) << ")";
}

} // namespace kinvarlet
