#pragma once

namespace kinvarlet {

// What assistive technology (a screen reader through AT-SPI) learns of the painted sidebar: a
// list of its five rows, each of which can be pressed.

// Registers the sidebar's accessibility factory; every sidebar calls this.
void InstallSidebarAccessibility();

} // namespace kinvarlet
