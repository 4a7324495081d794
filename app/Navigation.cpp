/*
 * Maps a y coordinate to a sidebar item and an item to its row, panel and caption, from the
 * constants in the header.
 */
#include "app/Navigation.h"

#include "ui/ToQString.h"

namespace kinvarlet {

int HitTestSidebar(int y, int height) {
    for (int i = 0; i < static_cast<int>(SidebarUpperItems.size()); ++i) {
        // Item 1 starts at 50 + 44 * 1 = 94 and takes y 94 to 137.
        const int top = SidebarTitleBottom + SidebarRowHeight * i;
        if (y >= top && y < top + SidebarRowHeight) {
            return i;
        }
    }
    // No upper bound is tested: a y at or past height also gives the settings item.
    if (y >= height - SidebarRowHeight) {
        return SidebarSettingsIndex;
    }
    return -1;
}

Rect SidebarRowRect(int item, int width, int height) {
    if (item == SidebarSettingsIndex) {
        return Rect{0, height - SidebarRowHeight, width, height};
    }
    const int top = SidebarTitleBottom + SidebarRowHeight * item;
    return Rect{0, top, width, top + SidebarRowHeight};
}

int SidebarItemPanel(int item) {
    if (item == SidebarSettingsIndex) {
        return SidebarSettingsItem.panel;
    }
    // at() throws std::out_of_range for an item such as -1.
    return SidebarUpperItems.at(item).panel;
}

QString SidebarItemText(int item) {
    if (item == SidebarSettingsIndex) {
        return ToQString(SidebarSettingsItem.text);
    }
    return ToQString(SidebarUpperItems.at(item).text);
}

} // namespace kinvarlet
