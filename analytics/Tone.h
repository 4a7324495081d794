#pragma once

namespace kinvarlet {

// How a figure reads, not what colour it has: the screen gives each tone its colour in one place
// (ToneColor in the theme), so the analytics never hold a colour.
enum class Tone {
    Primary,   // a value as any other
    Secondary, // a value shown but not the point (no data yet, a caption's figure)
    Rise,      // assets grew
    Fall,      // assets shrank
};

} // namespace kinvarlet
