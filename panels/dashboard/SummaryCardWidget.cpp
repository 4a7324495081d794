/*
 * Paints one summary card and describes it to accessibility clients from the same CardText. The
 * text is held by reference and read at each paint or query, so the owner's changes need no
 * copying here, only a repaint.
 */
#include "panels/dashboard/SummaryCardWidget.h"

#include "panels/dashboard/DashboardPainting.h"
#include "ui/ToQString.h"
#include "ui/ToolTips.h"

#include <QPainter>

namespace kinvarlet {

SummaryCardWidget::SummaryCardWidget(const CardText& card, const Fonts& fonts, QWidget* parent)
    : QWidget(parent), card_(card), fonts_(fonts) {
    InstallAccessibility();
}

QString SummaryCardWidget::AccessibleSummaryName() const {
    return ToQString(card_.title);
}

QString SummaryCardWidget::AccessibleSummaryText() const {
    const QString text = ToQString(card_.value + u"、" + card_.sub);
    // The detail follows on a new line, and without one no stray line break is left at the end.
    return detail_.isEmpty() ? text : text + QLatin1Char('\n') + detail_;
}

void SummaryCardWidget::SetDetail(const QString& detail) {
    detail_ = detail;
    // The accessible description keeps the plain detail; the tooltip gets the form MemoToolTip
    // makes of it.
    setToolTip(MemoToolTip(detail.toStdU16String()).toString());
}

void SummaryCardWidget::paintEvent(QPaintEvent*) {
    // The rounded corners leave the panel's own painting of this card showing through.
    QPainter painter(this);
    DrawSummaryCard(painter, Rect{0, 0, width(), height()}, card_, fonts_);
}

} // namespace kinvarlet
