#pragma once

#include "panels/dashboard/DashboardLayout.h"
#include "panels/dashboard/SpendingCard.h"
#include "panels/dashboard/SummaryCards.h"
#include "ui/Rect.h"
#include "ui/Theme.h"

#include <QColor>
#include <QString>

class QPainter;

namespace kinvarlet {

// The fixed texts of the dashboard's sections.
inline const QString DashboardHeaderText = QStringLiteral("ダッシュボード");
inline const QString ChartSectionTitle = QStringLiteral("資産推移（直近1年）");
inline const QString ChartLegendText = QStringLiteral("● 実際の入力点　― 補間線");
inline const QString HistorySectionTitle = QStringLiteral("直近の入力履歴");

// One summary card filling rect: the white card, its caption, large value and small line.
void DrawSummaryCard(QPainter& painter, const Rect& rect, const CardText& card, const Fonts& fonts);

// One tile of the spending card: a white box with 4 x 4 corners, a caption over a bold value.
void DrawMetricTile(QPainter& painter, const Rect& rect, const QString& caption, const QString& value,
                    const QColor& valueColor, const Fonts& fonts);

// The spending card's title, three tiles and note inside layout.spendingCard (the card itself is
// drawn with the other cards).
void PaintSpendingCard(QPainter& painter, const DashboardLayout& layout, const SpendingCard& card,
                       const Fonts& fonts);

// Everything of the panel that is not a child window: background, header, the three section
// cards, the spending card, the section titles and legend, and the summary cards.
void PaintDashboard(QPainter& painter, const DashboardLayout& layout, const SummaryCards& cards,
                    const SpendingCard& spending, const Fonts& fonts);

} // namespace kinvarlet
