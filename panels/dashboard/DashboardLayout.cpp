#include "panels/dashboard/DashboardLayout.h"

#include <algorithm>

namespace kinvarlet {

DashboardLayout LayoutDashboard(int W, int H) {
    // The total-assets card takes two quarters of the row, the other two one each; the income
    // card also absorbs what the division leaves over. Gaps are 12 px throughout.
    const int q = (W - 72) / 4;
    const int s = (W - 104) / 3;
    DashboardLayout l;
    l.W = W;
    l.H = H;
    l.header = {24, 16, W - 24, 46};
    l.cards[0] = {24, 54, 24 + 2 * q, 138};
    l.cards[1] = {36 + 2 * q, 54, 36 + 3 * q, 138};
    l.cards[2] = {48 + 3 * q, 54, W - 24, 138};
    l.spendingCard = {24, 150, W - 24, 268};
    l.tiles[0] = {40, 194, 40 + s, 240};
    l.tiles[1] = {52 + s, 194, 52 + 2 * s, 240};
    l.tiles[2] = {64 + 2 * s, 194, W - 40, 240};
    l.note = {40, 242, W - 40, 258};
    l.chartSection = {24, 280, W - 24, 510};
    l.miniChart = {40, 324, W - 40, 474};
    // Below a height of 646 the history keeps its minimum size and the panel's edge cuts it off.
    l.historySection = {24, 522, W - 24, std::max(H - 24, 622)};
    l.recentList = {40, 566, W - 40, std::max(H - 40, 606)};
    return l;
}

} // namespace kinvarlet
