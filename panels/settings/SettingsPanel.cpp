#include "panels/settings/SettingsPanel.h"

#include "app/AppContext.h"
#include "app/Theme.h"
#include "panels/settings/SettingsLayout.h"

#include <QPainter>

SettingsPanel::SettingsPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("SettingsPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SettingsPanel::AttachButtons(const SettingsButtons& buttons) {
    buttons_ = buttons;
}

void SettingsPanel::LayoutChildren() {
    update();
}

void SettingsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    const SettingsLayout layout = LayoutSettingsPanel(width(), height());
    DrawSectionHeader(painter, layout.title, QStringLiteral("設定"), context_.fonts);
}
