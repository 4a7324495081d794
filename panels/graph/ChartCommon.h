#pragma once

#include "ui/Rect.h"

#include <cstdint>
#include <string>

namespace kinvarlet {

// A label a chart paints: its box and its text (the alignment belongs to the kind of label).
struct ChartText {
    Rect rect;
    std::u16string text;

    friend bool operator==(const ChartText&, const ChartText&) = default;
};

// A value axis: grid lines at lo, lo + step, ... up to hi.
struct ValueAxis {
    int64_t step = 0;
    int64_t lo = 0;
    int64_t hi = 0;

    friend bool operator==(const ValueAxis&, const ValueAxis&) = default;
};

// A month as both charts label it: "4月".
std::u16string MonthLabelText(int month);

namespace ChartMath {

// Truncation toward zero of a pixel position, held inside the int range so that absurd data
// (day numbers far outside the plotted span) cannot make the conversion undefined.
int TruncToPixel(double v);

// trunc(v) + offset, held inside the int range the same way.
int TruncToPixel(double v, int offset);

// Narrows an exact wide result to 64 bits, holding it at the limit when it does not fit.
int64_t Saturate64(__int128 v);

// Floor and ceiling of a / b for b > 0.
__int128 FloorDiv(__int128 a, __int128 b);
__int128 CeilDiv(__int128 a, __int128 b);

// The pixel row of v on an axis from lo (bottom edge, top + height) to hi (top edge, top):
// trunc((1 - (v - lo) / (hi - lo)) * height) + top, in double precision.
int ValueToY(int64_t v, const ValueAxis& axis, int height, int top);

} // namespace ChartMath

} // namespace kinvarlet
