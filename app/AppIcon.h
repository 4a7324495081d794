#pragma once

#include <QIcon>

class QPainter;

namespace kinvarlet {

// Kinvarlet's own icon: a dark tile with a rising line over three bars, in the colours of the
// program. This drawing is the only one: the window icon and the icon files installed for the
// desktop (PNGs and the scalable SVG, written at build time by tools/icons) all come from it.
void PaintAppIcon(QPainter& painter, int size);

// The sizes the icon is painted at, for the window and for the desktop's icon theme.
inline constexpr int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon for the windows, listing the sizes of AppIconSizes and painted when a size is asked for.
QIcon AppIcon();

} // namespace kinvarlet
