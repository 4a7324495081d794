#include "panels/graph/GraphPanel.h"

#include "app/AppContext.h"
#include "app/Theme.h"

#include <QPainter>

GraphPanel::GraphPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("GraphPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphPanel::LayoutChildren() {
    update();
}

void GraphPanel::RefreshGraphPanel() {
    update();
}

void GraphPanel::SelectTab(int tab) {
    if (tab < 0 || tab > 3 || tab == currentGraphTab_) {
        return;
    }
    currentGraphTab_ = tab;
    update();
}

void GraphPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    DrawSectionHeader(painter, Rect{24, 16, width() - 24, 46}, QStringLiteral("グラフ表示"), context_.fonts);
}
