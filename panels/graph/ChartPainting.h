#pragma once

#include <QRect>

class QPainter;
struct BarChartGeometry;
struct Fonts;
struct LineChartGeometry;

// Both charts paint their whole client area from (0, 0) to the geometry's size, aliased, with
// flat-capped pens: a line leaves out its last pixel, as the charts' lines always have.
void PaintLineChart(QPainter& painter, const LineChartGeometry& geometry, const Fonts& fonts);
void PaintBarChart(QPainter& painter, const BarChartGeometry& geometry, const Fonts& fonts);

// The width of the sunken edge around a chart window.
constexpr int ChartEdgeWidth = 2;

// A sunken 2-px edge just inside rect: dark above and on the left, light below and on the right.
void DrawSunkenEdge(QPainter& painter, const QRect& rect);
