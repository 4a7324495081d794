/*
 * Lays out the income panel by handing the shared entry layout its own settings.
 */
#include "panels/incomes/IncomePanelLayout.h"

namespace kinvarlet {

IncomePanelLayout LayoutIncomePanel(int width, int height) {
    return LayoutEntryPanel(
        EntryLayoutShape{.categoryRow = true, .note = true, .minHistoryHeight = 120}, width, height);
}

} // namespace kinvarlet
