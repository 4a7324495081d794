/*
 * Fixes the asset panel's shape, without category row or note, and leaves the arithmetic to
 * LayoutEntryPanel.
 */
#include "panels/assets/AssetPanelLayout.h"

namespace kinvarlet {

AssetPanelLayout LayoutAssetPanel(int width, int height) {
    return LayoutEntryPanel(
        EntryLayoutShape{.categoryRow = false, .note = false, .minHistoryHeight = 100, .breakdownButton = true}, width, height);
}

} // namespace kinvarlet
