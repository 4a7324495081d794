#include "panels/incomes/IncomePanel.h"

#include "app/AppContext.h"
#include "app/Theme.h"

#include <QPainter>

IncomePanel::IncomePanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("IncomePanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void IncomePanel::LayoutChildren() {
    update();
}

void IncomePanel::RefreshIncomeList() {
    update();
}

void IncomePanel::ResetIncomeForm() {
    update();
}

void IncomePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    DrawSectionHeader(painter, Rect{24, 16, width() - 24, 46}, QStringLiteral("収入入力"), context_.fonts);
}
