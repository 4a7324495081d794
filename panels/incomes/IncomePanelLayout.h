#pragma once

#include "panels/entry/EntryLayout.h"

namespace kinvarlet {

// The income panel's geometry: the asset panel's with a category row in the form (everything
// below it one row lower) and a note under the history list. With L = max(H - 386, 120) the
// history card ends at L + 362: 24 px above the bottom edge from H = 506 up, at 482 below that.
using IncomePanelLayout = EntryPanelLayout;

IncomePanelLayout LayoutIncomePanel(int width, int height);

} // namespace kinvarlet
