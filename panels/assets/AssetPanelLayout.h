#pragma once

#include "panels/entry/EntryLayout.h"

namespace kinvarlet {

// The asset panel's geometry: the history card reaches to 24 px above the bottom edge but never
// ends above y = 418.
using AssetPanelLayout = EntryPanelLayout;

AssetPanelLayout LayoutAssetPanel(int width, int height);

} // namespace kinvarlet
