#pragma once

#include <QWidget>

struct AppContext;

// Panel 1: entering, editing and exporting the snapshots of total assets.
class AssetPanel : public QWidget {
    Q_OBJECT

public:
    AssetPanel(AppContext& context, QWidget* parent);

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // The history list follows the Ledger again.
    void RefreshAssetList();
    // The entry form back to new-entry mode.
    void ResetAssetForm();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
};
