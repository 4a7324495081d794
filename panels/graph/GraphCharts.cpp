#include "panels/graph/GraphCharts.h"

#include "panels/graph/BarChartGeometry.h"
#include "panels/graph/ChartPainting.h"
#include "panels/graph/GraphTabs.h"
#include "panels/graph/LineChartGeometry.h"
#include "store/Ledger.h"
#include "ui/ControlName.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

QRect InsideEdge(const QWidget& widget) {
    return widget.rect().adjusted(ChartEdgeWidth, ChartEdgeWidth, -ChartEdgeWidth, -ChartEdgeWidth);
}

} // namespace

GChartLine::GChartLine(const Ledger& ledger, const GraphState& state, const Fonts& fonts, QWidget* parent)
    : QWidget(parent), ledger_(ledger), state_(state), fonts_(fonts) {
    setObjectName(ControlName(GraphChartId + AssetTrend));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect GChartLine::ClientRect() const {
    return InsideEdge(*this);
}

void GChartLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawSunkenEdge(painter, rect());
    const QRect client = ClientRect();
    if (client.isEmpty()) {
        return;
    }
    const LineChartGeometry geometry =
        ComputeLineChart(ledger_.AssetList, state_.graphPeriods[AssetTrend], client.width(), client.height());
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    PaintLineChart(painter, geometry, fonts_);
}

GChartBar::GChartBar(int controlId, const Ledger& ledger, const GraphState& state, const Fonts& fonts,
                     QWidget* parent)
    : QWidget(parent), controlId_(controlId), ledger_(ledger), state_(state), fonts_(fonts) {
    setObjectName(ControlName(controlId));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int GChartBar::Kind() const {
    return BarKindFromControlId(controlId_);
}

QRect GChartBar::ClientRect() const {
    return InsideEdge(*this);
}

void GChartBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawSunkenEdge(painter, rect());
    const QRect client = ClientRect();
    if (client.isEmpty()) {
        return;
    }
    // The chart of tab k reads the period chosen on tab k; its kind is k too.
    const int kind = Kind();
    const std::vector<BarEntry> entries =
        BuildBarSeries(ledger_, kind, state_.graphPeriods[static_cast<size_t>(kind)]);
    const BarChartGeometry geometry = ComputeBarChart(entries, kind, client.width(), client.height());
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    PaintBarChart(painter, geometry, fonts_);
}
