#pragma once

#include <QWidget>

struct AppContext;

// Panel 2: entering, editing and exporting the incomes.
class IncomePanel : public QWidget {
    Q_OBJECT

public:
    IncomePanel(AppContext& context, QWidget* parent);

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // The history list follows the Ledger again.
    void RefreshIncomeList();
    // The entry form back to new-entry mode.
    void ResetIncomeForm();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
};
