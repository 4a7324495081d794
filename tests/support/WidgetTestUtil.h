#pragma once

#include "support/RectPrinting.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <ostream>

class QWidget;

// The widget as painted, with its visible children, at its current size.
QImage RenderWidget(QWidget& widget);

// Mouse events as the window system delivers them, at a point in the widget's coordinates.
void SendMouseMove(QWidget& widget, QPoint at);
void SendMousePress(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void SendMouseRelease(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void SendLeave(QWidget& widget);

// The pixel's colour, readable in test output.
QColor PixelAt(const QImage& image, int x, int y);

void PrintTo(const QColor& color, std::ostream* os);
void PrintTo(const QString& text, std::ostream* os);
