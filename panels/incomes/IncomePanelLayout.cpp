#include "panels/incomes/IncomePanelLayout.h"

IncomePanelLayout ComputeIncomePanelLayout(int width, int height) {
    return ComputeEntryPanelLayout(
        EntryLayoutShape{.categoryRow = true, .note = true, .minHistoryHeight = 120}, width, height);
}
