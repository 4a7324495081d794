#pragma once

#include "panels/graph/BarChartGeometry.h"
#include "panels/graph/GraphTabs.h"
#include "ui/Accessibility.h"
#include "ui/ChartSteps.h"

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
    // The snapshots shown, oldest first, each told as its tooltip: the points Left and Right step
    // through.
    int AccessibleItemCount() const override;
    QString AccessibleItemText(int index) const override;
    QRect AccessibleItemRect(int index) const override;
    int AccessibleCurrentItem() const override { return steps_.Current(*this); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const Ledger& ledger_;
    const GraphState& state_;
    const Fonts& fonts_;
    ChartSteps steps_;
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
    // The months shown, oldest first, each told as its tooltip (none while no month has a value):
    // the points Left and Right step through.
    int AccessibleItemCount() const override;
    QString AccessibleItemText(int index) const override;
    QRect AccessibleItemRect(int index) const override;
    int AccessibleCurrentItem() const override { return steps_.Current(*this); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The tooltip of month e: its value, and for the estimated kinds how it came about.
    QString MonthText(const BarEntry& e) const;

    GraphTab tab_;
    const Ledger& ledger_;
    const GraphState& state_;
    const Fonts& fonts_;
    ChartSteps steps_;
};

} // namespace kinvarlet
