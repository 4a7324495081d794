#include "panels/assets/AssetPanelLayout.h"

AssetPanelLayout LayoutAssetPanel(int width, int height) {
    return LayoutEntryPanel(
        EntryLayoutShape{.categoryRow = false, .note = false, .minHistoryHeight = 100}, width, height);
}
