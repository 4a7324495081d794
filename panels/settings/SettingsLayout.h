#pragma once

#include "ui/Rect.h"

#include <array>
#include <cstddef>

namespace kinvarlet {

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

// What the panel paints inside its card, placed from the layout.
struct SettingsCardParts {
    Rect groupHeading; // "データ"
    int ruleY = 0;     // the thin rule under the heading, from ruleLeft
    int ruleLeft = 0;  // to ruleRight, the end point itself not painted
    int ruleRight = 0;
    std::array<Rect, 4> rowLabels{}; // "保存場所" ... "バックアップから復元"
    Rect databasePath;               // the current database path, cut with an ellipsis
};

SettingsCardParts LayoutSettingsCard(const SettingsLayout& layout);

} // namespace kinvarlet
