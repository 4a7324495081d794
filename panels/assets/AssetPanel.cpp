#include "panels/assets/AssetPanel.h"

#include "app/AppContext.h"
#include "app/Theme.h"

#include <QPainter>

AssetPanel::AssetPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("InputPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AssetPanel::LayoutChildren() {
    update();
}

void AssetPanel::RefreshAssetList() {
    update();
}

void AssetPanel::ResetAssetForm() {
    update();
}

void AssetPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    DrawSectionHeader(painter, Rect{24, 16, width() - 24, 46}, QStringLiteral("資産入力"), context_.fonts);
}
