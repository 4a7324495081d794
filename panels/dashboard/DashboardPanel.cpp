#include "panels/dashboard/DashboardPanel.h"

#include "analytics/BreakdownText.h"
#include "panels/dashboard/DashboardLayout.h"
#include "panels/dashboard/DashboardPainting.h"
#include "panels/dashboard/MiniChart.h"
#include "panels/dashboard/RecentList.h"
#include "panels/dashboard/SpendingCard.h"
#include "panels/dashboard/SummaryCardWidget.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"
#include "ui/Clock.h"
#include "ui/ControlName.h"
#include "ui/ReportList.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace kinvarlet {

DashboardPanel::DashboardPanel(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), recentRows_(context.store.ledger.AssetList) {
    setObjectName(QStringLiteral("DashPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
    setAccessibleName(DashboardHeaderText);

    // Children in this order: the three cards, the chart, the list. Their places come from
    // LayoutChildren.
    for (size_t i = 0; i < cards_.size(); ++i) {
        cards_[i] = new SummaryCardWidget(summaryCards_[i], context_.fonts, this);
        cards_[i]->setObjectName(ControlName(IdSummaryCard0 + static_cast<int>(i)));
        cards_[i]->setGeometry(0, 0, 10, 10);
    }
    chart_ = new MiniChart(context_, this);
    chart_->setObjectName(ControlName(IdMiniChart));
    chart_->setGeometry(0, 0, 10, 10);

    list_ = new ReportList(this);
    list_->setObjectName(ControlName(IdRecentList));
    list_->setAccessibleName(HistorySectionTitle);
    list_->setGeometry(0, 0, 10, 10);
    list_->setFont(context_.fonts.FontNormal);
    list_->ShowRows(RecentListColumns, recentRows_, 2);

    RefreshRecentList();
}

DashboardPanel::~DashboardPanel() {
    // The list reads its rows from this panel: it goes first.
    delete list_;
}

void DashboardPanel::LayoutChildren() {
    const DashboardLayout layout = LayoutDashboard(width(), height());
    for (size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->setGeometry(ToQRect(layout.cards[i]));
        cards_[i]->update();
    }
    chart_->setGeometry(ToQRect(layout.miniChart));
    list_->setGeometry(ToQRect(layout.recentList));
    update();
}

void DashboardPanel::RefreshRecentList() {
    const LocalTime today = context_.clock.Now();
    RefreshSummaryCards(summaryCards_, context_.store.ledger, today.year, today.month);
    list_->RefreshRows();
    cards_[1]->setToolTip(ToQString(ExplainChangeCard(context_.store.ledger.AssetList)));
    // The current total is the newest snapshot's: its breakdown tells what it is made of.
    const std::vector<AssetRecord>& assets = context_.store.ledger.AssetList;
    cards_[0]->SetDetail(
        assets.empty() ? QString() : ToQString(FormatBreakdownLines(assets.front().breakdown, assets.front().amount)));
    for (SummaryCardWidget* card : cards_) {
        card->update();
    }
    chart_->update();
    update();
}

QString DashboardPanel::AccessibleSummaryText() const {
    const LocalTime today = context_.clock.Now();
    const SpendingCard card = ComputeSpendingCard(context_.store.ledger, today.year, today.month);
    std::u16string text = card.title + u": ";
    for (size_t i = 0; i < card.tiles.size(); ++i) {
        text += (i > 0 ? u"、" : u"") + card.tiles[i].caption + u" " + card.tiles[i].value;
    }
    return ToQString(text + u"。" + card.note);
}

bool DashboardPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    // The spending card's tiles are painted by the panel: each explains the month's estimate, worked
    // out only when asked for, as the spending chart's bars do.
    const auto* help = static_cast<QHelpEvent*>(event);
    const DashboardLayout layout = LayoutDashboard(width(), height());
    for (const Rect& tile : layout.tiles) {
        const QRect area = ToQRect(tile);
        if (area.contains(help->pos())) {
            const LocalTime today = context_.clock.Now();
            QToolTip::showText(help->globalPos(),
                               ToQString(ExplainSpendingCard(context_.store.ledger, today.year, today.month)),
                               this, area);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void DashboardPanel::paintEvent(QPaintEvent*) {
    // The spending card follows the data and the date on every paint; nothing of it is kept.
    const LocalTime today = context_.clock.Now();
    const SpendingCard spending = ComputeSpendingCard(context_.store.ledger, today.year, today.month);
    QPainter painter(this);
    PaintDashboard(painter, LayoutDashboard(width(), height()), summaryCards_, spending, context_.fonts);
}

void DashboardPanel::resizeEvent(QResizeEvent*) {
    LayoutChildren();
}

} // namespace kinvarlet
