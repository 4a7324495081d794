#pragma once

class QEvent;
class QWidget;

namespace kinvarlet {

class AccessibleSummary;

// Steps a keyboard user through the points of a chart that has the focus: Left and Right move to
// the point before or after (the first step from none: Right to the first, Left to the last), Home
// and End to the ends. Each step shows the point's text as the chart's tooltip, over the point, and
// tells assistive technology that the point now has the focus. The points are the chart's
// accessible items.
class ChartSteps {
public:
    // True when event was a step key, taken; the chart's tooltip goes when it loses the focus.
    bool Handle(QWidget& chart, const AccessibleSummary& points, QEvent* event);

    // The point stepped to, or -1 before the first step; held within the points the chart has now
    // (a period with fewer points, or fewer records).
    int Current(const AccessibleSummary& points) const;

private:
    int current_ = -1;
};

} // namespace kinvarlet
