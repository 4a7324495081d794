#pragma once

#include <QIcon>

// Kinvarlet's own icon, painted at the sizes window systems ask for: a dark tile with a rising
// line over three bars, in the colours of the program.
QIcon AppIcon();
