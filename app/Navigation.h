#pragma once

#include "ui/Rect.h"

#include <QString>

#include <array>

namespace kinvarlet {

// The five panels of the main window, in the order the sidebar and the main window use.
enum PanelIndex : int {
    PanelDashboard = 0,
    PanelAssetInput = 1,
    PanelIncomeInput = 2,
    PanelGraphs = 3,
    PanelSettings = 4,
};
constexpr int PanelCount = 5;

// The sidebar sits at the left edge, this wide, for the whole client height.
constexpr int SidebarWidth = 160;

// Sidebar geometry: the title band ends at 50 (its separator on row 49); each item row is 44 high.
constexpr int SidebarTitleBottom = 50;
constexpr int SidebarRowHeight = 44;

struct SidebarItem {
    const char16_t* text;
    int panel;
};

// The four upper items, top to bottom. The settings item is separate: it sits on the last row.
inline constexpr std::array<SidebarItem, 4> SidebarUpperItems{{
    {u"ダッシュボード", PanelDashboard},
    {u"資産入力", PanelAssetInput},
    {u"収入入力", PanelIncomeInput},
    {u"グラフ表示", PanelGraphs},
}};
inline constexpr SidebarItem SidebarSettingsItem{u"⚙ 設定", PanelSettings};
constexpr int SidebarSettingsIndex = 4;

// The sidebar item (0-4) under y for a sidebar of client height height, or -1. The upper items are
// tested first, so in a very low window they win over the settings row.
int HitTestSidebar(int y, int height);

// The row of item 0-4 in a sidebar of the given client size.
Rect SidebarRowRect(int item, int width, int height);

// The panel item 0-4 shows, and its caption.
int SidebarItemPanel(int item);
QString SidebarItemText(int item);

} // namespace kinvarlet
