#pragma once

// Readable rectangles in failure messages of the layout and widget tests.

#include "ui/Rect.h"

#include <ostream>

namespace kinvarlet {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

} // namespace kinvarlet
