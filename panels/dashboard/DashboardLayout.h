#pragma once

#include "ui/Rect.h"

namespace kinvarlet {

// Where everything on the dashboard sits for a panel of W x H pixels. Only the history section
// and its list follow the height; everything else is fixed or follows the width.
struct DashboardLayout {
    int W = 0;
    int H = 0;
    Rect header;
    Rect cards[3]; // total assets, 前回比, this month's income
    Rect spendingCard;
    Rect tiles[3]; // income, asset change, spending
    Rect note;
    Rect chartSection;
    Rect miniChart; // the chart window, sunken edge included
    Rect historySection;
    Rect recentList; // the list window, sunken edge included

    friend bool operator==(const DashboardLayout&, const DashboardLayout&) = default;
};

// The thirteen rectangles of the dashboard for a client area of W x H.
DashboardLayout LayoutDashboard(int W, int H);

} // namespace kinvarlet
