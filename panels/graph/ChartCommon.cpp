/*
 * Converts chart values to pixel rows and does the wide integer rounding behind the axes, clamping
 * results that would not fit.
 */
#include "panels/graph/ChartCommon.h"

#include "analytics/AsciiText.h"

#include <climits>
#include <cmath>

namespace kinvarlet {

std::u16string MonthLabelText(int month) {
    return FormatAscii("%d", month) + u"月";
}

namespace ChartMath {

int TruncToPixel(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

int TruncToPixel(double v, int offset) {
    // The offset is added as a double, so the sum can't overflow an int before it is clamped.
    return TruncToPixel(std::trunc(v) + offset);
}

int64_t Saturate64(__int128 v) {
    if (v > INT64_MAX) {
        return INT64_MAX;
    }
    if (v < INT64_MIN) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(v);
}

__int128 FloorDiv(__int128 a, __int128 b) {
    __int128 q = a / b;
    // Division truncates toward zero: -7 / 2 gives -3, lowered here to -4.
    if (a % b != 0 && a < 0) {
        --q;
    }
    return q;
}

__int128 CeilDiv(__int128 a, __int128 b) {
    __int128 q = a / b;
    if (a % b != 0 && a > 0) {
        ++q;
    }
    return q;
}

int ValueToY(int64_t v, const ValueAxis& axis, int height, int top) {
    // Differences are taken in 128 bits, since hi - lo may exceed 64. hi must differ from lo.
    const double offset = static_cast<double>(static_cast<__int128>(v) - axis.lo);
    const double range = static_cast<double>(static_cast<__int128>(axis.hi) - axis.lo);
    return TruncToPixel((1.0 - offset / range) * height, top);
}

} // namespace ChartMath

} // namespace kinvarlet
