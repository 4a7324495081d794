#pragma once

#include "support/RectPrinting.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <ostream>

class QWidget;

namespace kinvarlet {

// The widget as painted, with its visible children, at its current size.
QImage RenderWidget(QWidget& widget);
// The same at a scale factor (device pixels per widget pixel) over an image filled with unpainted,
// which shows wherever nothing paints.
QImage RenderWidgetScaled(QWidget& widget, qreal scale, const QColor& unpainted);

// What is wrong with the sunken 2-px client edge round logical (in the rendered widget's
// coordinates) in an image rendered at scale, a line per fault; empty when the edge is whole.
// Away from the corners, every row and column must cross, from the outside in, a run of the outer
// colour and then a run of the inner one, each at least as thick as the scale's whole part, the
// two as thick as the edge's 2 px scaled (one pixel less where the client area takes a pixel the
// edge only partly covers), and then a pixel that something painted.
QString SunkenEdgeFaults(const QImage& image, const QRect& logical, qreal scale, const QColor& unpainted);
// Where the 2-px band just inside rect differs between a picture at twice the size and the
// single-size picture with every pixel doubled: a line per pixel, the first five; empty when none.
QString DoubledBandFaults(const QImage& single, const QImage& doubled, const QRect& rect);

// Mouse events as the window system delivers them, at a point in the widget's coordinates.
void SendMouseMove(QWidget& widget, QPoint at);
void SendMousePress(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void SendMouseRelease(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void SendLeave(QWidget& widget);

// The pixel's colour, readable in test output.
QColor PixelAt(const QImage& image, int x, int y);

void PrintTo(const QColor& color, std::ostream* os);
void PrintTo(const QString& text, std::ostream* os);

} // namespace kinvarlet
