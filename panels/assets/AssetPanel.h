#pragma once

#include "panels/entry/EntryPanel.h"

struct AppContext;

// Panel 1: entering, editing and exporting the snapshots of total assets.
class AssetPanel : public EntryPanel {
    Q_OBJECT

public:
    AssetPanel(AppContext& context, QWidget* parent);

    // The history list follows the Ledger again.
    void RefreshAssetList() { RefreshList(); }
    // The entry form back to new-entry mode.
    void ResetAssetForm() { ResetForm(); }
};

// The asset panel's controls.
enum AssetPanelId : int {
    IdAssetDate = 1020,
    IdAssetAmount = 1021,
    IdAssetMemo = 1022,
    IdAssetRegister = 1023,
    IdAssetHistory = 1024,
    IdAssetExport = 1025,
    IdAssetCancel = 1026,
};
