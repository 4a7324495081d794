#pragma once

namespace kinvarlet {

// A rectangle as the layouts compute it: left, top, right, bottom with right and bottom
// exclusive. Pure layout code uses only this; painting converts once with ToQRect (Theme.h).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace kinvarlet
