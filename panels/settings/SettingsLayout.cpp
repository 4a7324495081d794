#include "panels/settings/SettingsLayout.h"

#include "ui/PanelMetrics.h"

namespace kinvarlet {

namespace {

constexpr int CardBottom = 254;
// The four rows under the card's heading, each RowHeight tall; a row's button stands ButtonInset
// below its top.
constexpr int FirstRowTop = 102;
constexpr int RowHeight = 36;
constexpr int ButtonInset = 5;
constexpr int ButtonWidth = 160;
constexpr int ButtonHeight = 26;
constexpr int LabelRight = 170;
constexpr int ValueLeft = 186;
// The path ends at PathRight, left of the change button, which stands ChangeButtonGap after it.
constexpr int PathRight = 406;
constexpr int ChangeButtonGap = 8;
constexpr int HeadingHeight = 22; // "データ", above the rule
constexpr int RuleY = 94;

Rect ButtonAt(int left, int rowTop) {
    return Rect{left, rowTop + ButtonInset, left + ButtonWidth, rowTop + ButtonInset + ButtonHeight};
}

} // namespace

SettingsLayout LayoutSettingsPanel(int width, int height) {
    SettingsLayout layout;
    layout.width = width;
    layout.height = height;
    layout.title = SectionHeaderRect(width);
    layout.card = Rect{PanelMargin, FirstCardTop, width - PanelMargin, CardBottom};
    for (size_t i = 0; i < layout.rowTops.size(); ++i) {
        layout.rowTops[i] = FirstRowTop + RowHeight * static_cast<int>(i);
    }
    layout.valueLeft = ValueLeft;
    layout.changeButton = ButtonAt(PathRight + ChangeButtonGap, layout.rowTops[0]);
    layout.backupButton = ButtonAt(ValueLeft, layout.rowTops[1]);
    layout.resetButton = ButtonAt(ValueLeft, layout.rowTops[2]);
    layout.restoreButton = ButtonAt(ValueLeft, layout.rowTops[3]);
    return layout;
}

SettingsCardParts LayoutSettingsCard(const SettingsLayout& layout) {
    SettingsCardParts parts;
    parts.groupHeading = CardTitleRect(layout.card, HeadingHeight);
    parts.ruleY = RuleY;
    parts.ruleLeft = ContentInset;
    parts.ruleRight = layout.width - ContentInset;
    for (size_t i = 0; i < parts.rowLabels.size(); ++i) {
        const int top = layout.rowTops[i];
        parts.rowLabels[i] = Rect{ContentInset, top, LabelRight, top + RowHeight};
    }
    parts.databasePath = Rect{layout.valueLeft, layout.rowTops[0], PathRight, layout.rowTops[0] + RowHeight};
    return parts;
}

} // namespace kinvarlet
