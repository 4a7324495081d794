#pragma once

namespace kinvarlet {

// What assistive technology (a screen reader through AT-SPI) learns of the painted sidebar: a
// list of its five rows, each of which can be pressed.

// Registers the sidebar's accessibility factory; the main window calls this before it creates its
// sidebar.
void InstallSidebarAccessibility();

} // namespace kinvarlet
