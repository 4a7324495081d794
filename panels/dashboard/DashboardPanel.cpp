#include "panels/dashboard/DashboardPanel.h"

#include "app/AppContext.h"
#include "app/Theme.h"

#include <QPainter>

DashboardPanel::DashboardPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("DashPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DashboardPanel::LayoutChildren() {
    update();
}

void DashboardPanel::RefreshRecentList() {
    update();
}

void DashboardPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    DrawSectionHeader(painter, Rect{24, 16, width() - 24, 46}, QStringLiteral("ダッシュボード"), context_.fonts);
}
