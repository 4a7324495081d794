#pragma once

#include <QWidget>

struct AppContext;

// Panel 0: the overview of the household's assets, income and spending.
class DashboardPanel : public QWidget {
    Q_OBJECT

public:
    DashboardPanel(AppContext& context, QWidget* parent);

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // The summary cards and the recent list follow the Ledger again.
    void RefreshRecentList();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
};
