#pragma once

#include "panels/graph/BarChartGeometry.h"
#include "panels/graph/GraphTabs.h"
#include "ui/Accessibility.h"

#include <QWidget>

namespace kinvarlet {

struct Fonts;
struct Ledger;

// The chart windows of the graph panel. Each sits in a sunken 2-px edge and draws its client
// area (the rest) afresh from the Ledger on every paint; nothing is kept between paints.

// Tab 0: total assets over the period chosen on tab 0.
class GChartLine : public QWidget, public AccessibleSummary {
    Q_OBJECT

public:
    // ledger, state and fonts must outlive the chart (the application's and the panel's do).
    GChartLine(const Ledger& ledger, const GraphState& state, const Fonts& fonts, QWidget* parent);

    // The area inside the edge.
    QRect ClientRect() const;
    // The snapshot under the point (in the chart's coordinates) as date and total, or nothing.
    QString ToolTipAt(QPoint pos) const;

    // The period, the first and last snapshot and their count.
    QString AccessibleSummaryText() const override;
    QAccessible::Role AccessibleSummaryRole() const override { return QAccessible::Chart; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const Ledger& ledger_;
    const GraphState& state_;
    const Fonts& fonts_;
};

// Tabs 1-3: one bar per month; the tab gives the kind, and the period chosen on it.
class GChartBar : public QWidget, public AccessibleSummary {
    Q_OBJECT

public:
    GChartBar(GraphTab tab, const Ledger& ledger, const GraphState& state, const Fonts& fonts,
              QWidget* parent);

    BarKind Kind() const;
    QRect ClientRect() const;
    // The month under the point (in the chart's coordinates) with its value, and for the estimated
    // kinds how the estimate came about; nothing outside the months.
    QString ToolTipAt(QPoint pos) const;

    // The period, the first and last month with a value and how many have one.
    QString AccessibleSummaryText() const override;
    QAccessible::Role AccessibleSummaryRole() const override { return QAccessible::Chart; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    GraphTab tab_;
    const Ledger& ledger_;
    const GraphState& state_;
    const Fonts& fonts_;
};

} // namespace kinvarlet
