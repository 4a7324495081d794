#pragma once

#include "panels/graph/GraphTabs.h"
#include "ui/Rect.h"

#include <QColor>

#include <array>
#include <string>
#include <vector>

namespace kinvarlet {

// The graph panel's rectangles, from the panel's width alone: the height plays no part, so
// everything below y = 400 stays empty background. Nothing is clamped; a very narrow panel gets
// empty or inverted rectangles.
struct GraphLayout {
    Rect title;
    std::array<Rect, GraphTabCount> tabButtons; // 120 x 28 each, touching one another
    Rect tabRule;
    Rect periodCombo;
    Rect card;
    Rect chart; // inset 16 px into the card on the left, right and top
    Rect legend;
};

GraphLayout LayoutGraphPanel(int width);

// The year tab's page in the place of the period selector and the chart card: one card from under
// the tabs down to the panel's bottom margin (never shorter than the chart card), the list inside
// it, and under the list the CSV button at the right, as wide as its caption needs, beside a note.
struct YearPageLayout {
    Rect card;
    Rect list;
    Rect csvButton;
    Rect note;
};

YearPageLayout LayoutYearPage(int width, int height, int buttonWidth);

// The note beside the CSV button.
inline constexpr char16_t YearPageNote[] = u"※ 年初→年末の補間値ベース。最新年は最終資産入力日まで。";

// One square-and-label entry of a legend. The label widths are fixed numbers, not measured texts.
struct LegendEntry {
    QColor color;
    std::u16string label;
    int labelWidth = 0;
};

// Where one legend entry goes: the 10 x 10 swatch and the label box after it.
struct LegendItemRects {
    Rect swatch;
    Rect label;
};

// Places one entry at cursorX in the legend line and moves the cursor past it (label width + 23).
LegendItemRects PlaceLegendItem(const Rect& legend, int& cursorX, int labelWidth);

// The legend under a tab's chart: the swatch entries in order, then the text in textRect (tab 0:
// the whole legend line, no entries; tabs 1-3: the note, from the cursor to the legend's right).
struct LegendItem {
    LegendEntry entry;
    LegendItemRects rects;
};
struct GraphLegend {
    std::vector<LegendItem> items;
    Rect textRect;
    std::u16string text;
};

std::vector<LegendEntry> LegendEntriesOf(GraphTab tab);
GraphLegend LayoutLegend(GraphTab tab, const Rect& legend);

} // namespace kinvarlet
