#include "panels/incomes/IncomePanelLayout.h"

IncomePanelLayout LayoutIncomePanel(int width, int height) {
    return LayoutEntryPanel(
        EntryLayoutShape{.categoryRow = true, .note = true, .minHistoryHeight = 120}, width, height);
}
