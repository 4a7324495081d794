#pragma once

#include "panels/dashboard/MiniChartGeometry.h"
#include "ui/Accessibility.h"

#include <QFrame>

class QPainter;

namespace kinvarlet {

struct AppContext;
struct Fonts;

// Draws the whole chart for a client area of geometry.width x geometry.height at the painter's
// origin: background, axes, value grid with labels, the line, the dots and their dates.
void PaintMiniChart(QPainter& painter, const MiniChartGeometry& geometry, const Fonts& fonts);

// The dashboard's one-year chart of the total assets, inside a sunken 2-px edge. Computed from
// the asset list and today's date on every paint; it keeps nothing between paints.
class MiniChart : public QFrame, public AccessibleSummary {
    Q_OBJECT

public:
    MiniChart(const AppContext& context, QWidget* parent);

    // The geometry the next paint draws, for the current data, date and size.
    MiniChartGeometry CurrentGeometry() const;
    // The snapshot under the point (in the chart's coordinates) as date and total, or nothing.
    QString ToolTipAt(QPoint pos) const;

    // The chart's period, first and last snapshot and their count.
    QString AccessibleSummaryText() const override;
    QAccessible::Role AccessibleSummaryRole() const override { return QAccessible::Chart; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const AppContext& context_;
};

} // namespace kinvarlet
