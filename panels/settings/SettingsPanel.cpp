#include "panels/settings/SettingsPanel.h"

#include "app/AppContext.h"
#include "app/Theme.h"
#include "panels/settings/SettingsLayout.h"
#include "store/DataStore.h"

#include <QPainter>
#include <QPen>

namespace {

const QString RowLabels[] = {QStringLiteral("保存場所"), QStringLiteral("バックアップ"),
                             QStringLiteral("全データ削除"), QStringLiteral("バックアップから復元")};

} // namespace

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
    const SettingsCardParts parts = LayoutSettingsCard(layout);
    const Fonts& fonts = context_.fonts;

    DrawSectionHeader(painter, layout.title, QStringLiteral("設定"), fonts);
    DrawCard(painter, layout.card);

    DrawTextLine(painter, parts.groupHeading, QStringLiteral("データ"), fonts.FontBold, Theme::TextSecondary,
                 Qt::AlignLeft | Qt::AlignVCenter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Theme::CardBorder, 1, Qt::SolidLine, Qt::FlatCap));
    // A flat-capped line leaves out its end point, as the rule's right end wants.
    painter.drawLine(QPoint(parts.ruleLeft, parts.ruleY), QPoint(parts.ruleRight, parts.ruleY));
    painter.restore();

    // The longest label needs 140 px in the fallback font: clipped to its 130-px box it would lose
    // its last character, and unclipped it still ends before the value column.
    for (size_t i = 0; i < parts.rowLabels.size(); ++i) {
        DrawTextLine(painter, parts.rowLabels[i], RowLabels[i], fonts.FontNormal, Theme::TextSecondary,
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip);
    }
    DrawTextLine(painter, parts.databasePath, QString::fromStdU16String(context_.store.paths.DatabasePath),
                 fonts.FontSmall, Theme::TextMuted, Qt::AlignLeft | Qt::AlignVCenter, true);
}
