/*
 * Turns key presses on a chart into moves of one stored index, then shows that item's tooltip and
 * announces its focus. The index is clamped when read, not when the chart's items change, so each
 * step starts from Current. Only step keys are consumed; other events stay available to the
 * caller.
 */
#include "ui/ChartSteps.h"

#include "ui/Accessibility.h"

#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace kinvarlet {

int ChartSteps::Current(const AccessibleSummary& points) const {
    const int count = points.AccessibleItemCount();
    // With current_ at 9 and 4 items this gives 3, while current_ stays 9 until the next step.
    return current_ < 0 || count == 0 ? -1 : std::min(current_, count - 1);
}

bool ChartSteps::Handle(QWidget& chart, const AccessibleSummary& points, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        QToolTip::hideText();
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const int count = points.AccessibleItemCount();
    const int current = Current(points);
    int next = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        next = current < 0 ? count - 1 : std::max(current - 1, 0);
        break;
    case Qt::Key_Right:
        next = current < 0 ? 0 : std::min(current + 1, count - 1);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    default:
        return false;
    }
    // With no items next is 0 or -1, neither a valid index, so it must not be stored.
    if (count == 0) {
        return true; // nothing to step to; the key means nothing else here
    }
    current_ = next;
    const QRect area = points.AccessibleItemRect(next);
    QToolTip::showText(chart.mapToGlobal(area.center()), points.AccessibleItemText(next), &chart, area);
    NotifyAccessibleItemFocus(chart, points, next);
    return true;
}

} // namespace kinvarlet
