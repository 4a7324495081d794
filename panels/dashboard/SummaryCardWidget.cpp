#include "panels/dashboard/SummaryCardWidget.h"

#include "panels/dashboard/DashboardPainting.h"

#include <QPainter>

SummaryCardWidget::SummaryCardWidget(const CardText& card, const Fonts& fonts, QWidget* parent)
    : QWidget(parent), card_(card), fonts_(fonts) {}

void SummaryCardWidget::paintEvent(QPaintEvent*) {
    // The rounded corners leave the panel's own painting of this card showing through.
    QPainter painter(this);
    DrawSummaryCard(painter, Rect{0, 0, width(), height()}, card_, fonts_);
}
