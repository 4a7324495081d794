#include "panels/assets/AssetPanelLayout.h"

AssetPanelLayout LayoutAssetPanel(int width, int height) {
    return ComputeEntryPanelLayout(
        EntryLayoutShape{.categoryRow = false, .note = false, .minHistoryHeight = 100}, width, height);
}
