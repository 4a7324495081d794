#pragma once

#include "panels/dashboard/RecentList.h"
#include "panels/dashboard/SummaryCards.h"
#include "ui/Accessibility.h"

#include <QWidget>

#include <array>

namespace kinvarlet {

struct AppContext;
class MiniChart;
class ReportList;
class SummaryCardWidget;

// The dashboard's controls: summary card i is IdSummaryCard0 + i.
enum DashboardControlId : int {
    IdSummaryCard0 = 1010,
    IdMiniChart = 1013,
    IdRecentList = 1014,
};

// Panel 0: the overview of the household's assets, income and spending.
class DashboardPanel : public QWidget, public AccessibleSummary {
    Q_OBJECT

public:
    DashboardPanel(AppContext& context, QWidget* parent);
    ~DashboardPanel() override;

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // The dashboard's one entry point for changed data: the summary cards are computed again, the
    // recent list reads the Ledger again, and the cards, the chart and the panel repaint.
    void RefreshRecentList();

    // The texts of the three summary cards, as last computed.
    const SummaryCards& Cards() const { return summaryCards_; }

    // The spending card, which the panel paints itself: its title, tiles and note.
    QString AccessibleSummaryText() const override;
    QAccessible::Role AccessibleSummaryRole() const override { return QAccessible::Pane; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppContext& context_;
    SummaryCards summaryCards_;
    std::array<SummaryCardWidget*, 3> cards_{};
    MiniChart* chart_ = nullptr;
    RecentRows recentRows_;
    ReportList* list_ = nullptr;
};

} // namespace kinvarlet
