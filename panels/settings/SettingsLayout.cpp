#include "panels/settings/SettingsLayout.h"

namespace kinvarlet {

SettingsLayout LayoutSettingsPanel(int width, int height) {
    SettingsLayout layout;
    layout.width = width;
    layout.height = height;
    layout.title = Rect{24, 16, width - 24, 46};
    layout.card = Rect{24, 54, width - 24, 254};
    layout.rowTops = {102, 138, 174, 210};
    layout.valueLeft = 186;
    // The change button stands right of the path text, which ends at 406.
    layout.changeButton = Rect{414, 107, 574, 133};
    layout.backupButton = Rect{186, 143, 346, 169};
    layout.resetButton = Rect{186, 179, 346, 205};
    layout.restoreButton = Rect{186, 215, 346, 241};
    return layout;
}

SettingsCardParts LayoutSettingsCard(const SettingsLayout& layout) {
    SettingsCardParts parts;
    const Rect& card = layout.card;
    parts.groupHeading = Rect{card.left + 16, card.top + 16, card.right - 16, card.top + 38};
    parts.ruleY = 94;
    parts.ruleLeft = 40;
    parts.ruleRight = layout.width - 40;
    for (size_t i = 0; i < parts.rowLabels.size(); ++i) {
        const int top = layout.rowTops[i];
        parts.rowLabels[i] = Rect{40, top, 170, top + 36};
    }
    // The path ends at 406, left of the change button at 414.
    parts.databasePath = Rect{layout.valueLeft, layout.rowTops[0], 406, layout.rowTops[0] + 36};
    return parts;
}

} // namespace kinvarlet
