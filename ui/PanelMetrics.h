#pragma once

#include "ui/Rect.h"

namespace kinvarlet {

// The measures every panel's layout shares. A panel is a section header across its top, then
// white cards on its background, their content standing CardPadding inside their edges.
inline constexpr int PanelMargin = 24; // from the panel's left and right edges to its header and cards
inline constexpr int CardPadding = 16; // from a card's edges to what it holds
inline constexpr int ContentInset = PanelMargin + CardPadding; // where a card's content starts in the panel
inline constexpr int CardGap = 12;     // between two cards side by side or one above the other
inline constexpr int FirstCardTop = 54; // the top of the first row of cards, under the header
inline constexpr int CardTitleHeight = 28; // a card's bold title row, CardPadding below its top

// The section header ("ダッシュボード", "資産入力", ...) of a panel of that width.
constexpr Rect SectionHeaderRect(int width) {
    return Rect{PanelMargin, 16, width - PanelMargin, 46};
}

// A card's title row, CardPadding inside its top, left and right edges.
constexpr Rect CardTitleRect(const Rect& card, int height = CardTitleHeight) {
    return Rect{card.left + CardPadding, card.top + CardPadding, card.right - CardPadding,
                card.top + CardPadding + height};
}

} // namespace kinvarlet
