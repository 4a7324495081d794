#include "panels/dashboard/DashboardLayout.h"

#include "ui/PanelMetrics.h"

#include <algorithm>

namespace kinvarlet {

namespace {

// The rows of the dashboard from the top; only the history's bottom follows the height.
constexpr int CardRowBottom = 138;
constexpr int SpendingCardTop = CardRowBottom + CardGap; // 150
constexpr int SpendingCardBottom = 268;
constexpr int TileTop = 194; // under the spending card's title
constexpr int TileBottom = 240;
constexpr int NoteTop = 242;
constexpr int NoteBottom = 258;
constexpr int ChartSectionTop = SpendingCardBottom + CardGap; // 280
constexpr int ChartSectionBottom = 510;
constexpr int MiniChartTop = 324; // under the chart section's title
constexpr int MiniChartBottom = 474;
constexpr int HistorySectionTop = ChartSectionBottom + CardGap; // 522
constexpr int RecentListTop = 566;                              // under the history section's title
// Below a panel height of 646 the history keeps this size and the panel's edge cuts it off.
constexpr int HistorySectionMinBottom = 622;
constexpr int RecentListMinBottom = 606;

} // namespace

DashboardLayout LayoutDashboard(int W, int H) {
    // The total-assets card takes two quarters of the row, the other two one each; the income
    // card also absorbs what the division leaves over. The tiles share the spending card's width
    // in thirds, the last absorbing what is left.
    const int q = (W - 2 * PanelMargin - 2 * CardGap) / 4;
    const int s = (W - 2 * ContentInset - 2 * CardGap) / 3;
    DashboardLayout l;
    l.W = W;
    l.H = H;
    l.header = SectionHeaderRect(W);
    l.cards[0] = {PanelMargin, FirstCardTop, PanelMargin + 2 * q, CardRowBottom};
    l.cards[1] = {PanelMargin + CardGap + 2 * q, FirstCardTop, PanelMargin + CardGap + 3 * q, CardRowBottom};
    l.cards[2] = {PanelMargin + 2 * CardGap + 3 * q, FirstCardTop, W - PanelMargin, CardRowBottom};
    l.spendingCard = {PanelMargin, SpendingCardTop, W - PanelMargin, SpendingCardBottom};
    l.tiles[0] = {ContentInset, TileTop, ContentInset + s, TileBottom};
    l.tiles[1] = {ContentInset + CardGap + s, TileTop, ContentInset + CardGap + 2 * s, TileBottom};
    l.tiles[2] = {ContentInset + 2 * CardGap + 2 * s, TileTop, W - ContentInset, TileBottom};
    l.note = {ContentInset, NoteTop, W - ContentInset, NoteBottom};
    l.chartSection = {PanelMargin, ChartSectionTop, W - PanelMargin, ChartSectionBottom};
    l.miniChart = {ContentInset, MiniChartTop, W - ContentInset, MiniChartBottom};
    l.historySection = {PanelMargin, HistorySectionTop, W - PanelMargin,
                        std::max(H - PanelMargin, HistorySectionMinBottom)};
    l.recentList = {ContentInset, RecentListTop, W - ContentInset, std::max(H - ContentInset, RecentListMinBottom)};
    return l;
}

} // namespace kinvarlet
