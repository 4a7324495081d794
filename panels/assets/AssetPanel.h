#pragma once

#include "panels/entry/EntryPanel.h"

namespace kinvarlet {

struct AppContext;
class Clock;
class Dialogs;

// Panel 1: entering, editing and exporting the snapshots of total assets.
class AssetPanel : public EntryPanel {
    Q_OBJECT

public:
    AssetPanel(AppContext& context, QWidget* parent);

    // The history list follows the Ledger again.
    void RefreshAssetList() { RefreshList(); }
    // The entry form back to new-entry mode: the amount and memo emptied, the date kept.
    void ResetAssetForm();

    EntryPanelLayout LayoutPanel(int width, int height) const override;

private:
    size_t RowCount() const override;
    std::u16string CellText(size_t row, int column) const override;
    std::optional<Tone> CellTone(size_t row, int column) const override;
    EntryValues RecordAt(size_t i) const override;
    void RegisterRecord(const EntryValues& values) override;
    void UpdateRecord(size_t i, const EntryValues& values) override;
    void DeleteRecord(size_t i) override;
    void ExportCsv() override;

    const std::vector<AssetRecord>& Records() const;
};

// The export button: the save dialog (owned by owner), the asset list written as a CSV file, the
// result message. The list is only read.
void ExportAssetsCsv(QWidget* owner, const std::vector<AssetRecord>& list, Dialogs& dialogs, const Clock& clock);

// The asset panel's controls.
enum AssetControlId : int {
    IdAssetDate = 1020,
    IdAssetAmount = 1021,
    IdAssetMemo = 1022,
    IdAssetRegister = 1023,
    IdAssetHistory = 1024,
    IdAssetExport = 1025,
    IdAssetCancel = 1026,
};

} // namespace kinvarlet
