/*
 * Paints the parts of the dashboard that the panel draws itself, using rectangles from a
 * DashboardLayout and texts that were computed beforehand. PaintDashboard is the entry point and
 * works from back to front: background, section cards, then the texts and tiles on top of them.
 * The smaller functions place their lines at fixed pixel offsets from the rectangle they receive.
 * Nothing is kept between paints.
 */
#include "panels/dashboard/DashboardPainting.h"

#include "ui/PanelMetrics.h"
#include "ui/ToQString.h"

#include <QPainter>

namespace kinvarlet {

namespace {

// A section title inside a card: bold, secondary colour, in the card's title row.
void DrawCardTitle(QPainter& painter, const Rect& card, const QString& text, const Fonts& fonts) {
    DrawTextLine(painter, CardTitleRect(card), text, fonts.FontBold, Theme::TextSecondary,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

constexpr int TopLeft = Qt::AlignLeft | Qt::AlignTop;

} // namespace

// The three lines lie at fixed distances from the top with two pixels between them, the last
// ending at 70, so a lower card would have text past its edge. Value and small line take their
// colours from separate tones.
void DrawSummaryCard(QPainter& painter, const Rect& rect, const CardText& card, const Fonts& fonts) {
    DrawCard(painter, rect);
    const int left = rect.left + CardPadding;
    const int right = rect.right - CardPadding;
    DrawTextLine(painter, Rect{left, rect.top + 10, right, rect.top + 24}, ToQString(card.title),
                 fonts.FontSmall, Theme::TextMuted, TopLeft, true);
    DrawTextLine(painter, Rect{left, rect.top + 26, right, rect.top + 54}, ToQString(card.value),
                 fonts.FontLarge, ToneColor(card.valueTone), TopLeft, true);
    DrawTextLine(painter, Rect{left, rect.top + 56, right, rect.top + 70}, ToQString(card.sub),
                 fonts.FontSmall, ToneColor(card.subTone), TopLeft, true);
}

void DrawMetricTile(QPainter& painter, const Rect& rect, const QString& caption, const QString& value,
                    const QColor& valueColor, const Fonts& fonts) {
    DrawRoundRect(painter, rect, 4, 4, Theme::CardFill, Theme::CardBorder);
    DrawTextLine(painter, Rect{rect.left + 10, rect.top + 5, rect.right - 10, rect.top + 18}, caption,
                 fonts.FontSmall, Theme::TextMuted, TopLeft, true);
    DrawTextLine(painter, Rect{rect.left + 10, rect.top + 20, rect.right - 10, rect.bottom - 4}, value,
                 fonts.FontBold, valueColor, TopLeft, true);
}

void PaintSpendingCard(QPainter& painter, const DashboardLayout& layout, const SpendingCard& card,
                       const Fonts& fonts) {
    DrawCardTitle(painter, layout.spendingCard, ToQString(card.title), fonts);
    // The index is shared with layout.tiles, which has three entries, so the card must not hold
    // more tiles than that.
    for (size_t i = 0; i < card.tiles.size(); ++i) {
        const MetricTile& tile = card.tiles[i];
        DrawMetricTile(painter, layout.tiles[i], ToQString(tile.caption), ToQString(tile.value),
                       ToneColor(tile.valueTone), fonts);
    }
    DrawTextLine(painter, layout.note, ToQString(card.note), fonts.FontSmall, Theme::TextMuted,
                 Qt::AlignLeft | Qt::AlignVCenter, true);
}

void PaintDashboard(QPainter& painter, const DashboardLayout& layout, const SummaryCards& cards,
                    const SpendingCard& spending, const Fonts& fonts) {
    // The panel sets WA_OpaquePaintEvent, so Qt doesn't erase it beforehand. This fill has to
    // cover the full W x H, or old pixels would show between the cards.
    painter.fillRect(QRect(0, 0, layout.W, layout.H), Theme::Background);
    DrawSectionHeader(painter, layout.header, DashboardHeaderText, fonts);
    // The section cards come before their contents, because a card drawn later would cover its
    // title and tiles.
    DrawCard(painter, layout.spendingCard);
    DrawCard(painter, layout.chartSection);
    DrawCard(painter, layout.historySection);
    PaintSpendingCard(painter, layout, spending, fonts);

    DrawCardTitle(painter, layout.chartSection, ChartSectionTitle, fonts);
    // The legend sits just under the chart window.
    DrawTextLine(painter,
                 Rect{layout.chartSection.left + CardPadding, layout.miniChart.bottom + 6,
                      layout.chartSection.right - CardPadding, layout.miniChart.bottom + 22},
                 ChartLegendText, fonts.FontSmall, Theme::TextMuted, TopLeft);
    DrawCardTitle(painter, layout.historySection, HistorySectionTitle, fonts);

    // DashboardPanel also places its card widgets on these same rectangles, and as children they
    // paint above what is drawn here.
    for (size_t i = 0; i < cards.size(); ++i) {
        DrawSummaryCard(painter, layout.cards[i], cards[i], fonts);
    }
}

} // namespace kinvarlet
