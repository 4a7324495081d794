#pragma once

#include "app/Rect.h"

#include <array>

// The settings panel's geometry for a client area of width x height. Only the title and the card
// follow the width; the rows and buttons stand at fixed places.
struct SettingsLayout {
    int width = 0;
    int height = 0;
    Rect title;
    Rect card;
    std::array<int, 4> rowTops{};
    int valueLeft = 0;
    Rect changeButton;
    Rect backupButton;
    Rect resetButton;
    Rect restoreButton;
};

SettingsLayout LayoutSettingsPanel(int width, int height);
