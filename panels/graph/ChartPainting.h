#pragma once

#include <QRect>

class QPainter;

namespace kinvarlet {

struct BarChartGeometry;
struct Fonts;
struct LineChartGeometry;

// Both charts paint their whole client area from (0, 0) to the geometry's size, aliased, with
// flat-capped pens: a line leaves out its last pixel, as the charts' lines always have.
void PaintLineChart(QPainter& painter, const LineChartGeometry& geometry, const Fonts& fonts);
void PaintBarChart(QPainter& painter, const BarChartGeometry& geometry, const Fonts& fonts);

// The width of the sunken edge around a chart window.
constexpr int ChartEdgeWidth = 2;

} // namespace kinvarlet
