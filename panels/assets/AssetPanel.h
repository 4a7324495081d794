#pragma once

#include "panels/entry/EntryPanel.h"

namespace kinvarlet {

class BreakdownDialog;
class OwnerButton;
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

    // "内訳…": opens the dialog "内訳" owned by the window, starting from the lines the form
    // keeps; without any, from the snapshot being edited, or for a new snapshot from the most
    // recent snapshot that has a breakdown. Accepted lines go with the form and their sum into
    // the amount field; no lines remove the breakdown. The dialog is returned (it closes and goes
    // away by itself).
    BreakdownDialog* OpenBreakdown();
    // The lines the form keeps for the snapshot being entered.
    const Breakdown& FormLines() const { return formLines_; }

private:
    size_t RowCount() const override;
    std::u16string CellText(size_t row, int column) const override;
    std::optional<Tone> CellTone(size_t row, int column) const override;
    std::u16string CellDetail(size_t row, int column) const override;
    EntryValues RecordAt(size_t i) const override;
    void RegisterRecord(const EntryValues& values) override;
    void UpdateRecord(size_t i, const EntryValues& values) override;
    void DeleteRecord(size_t i) override;
    void ExportCsv() override;
    void FormFilled(const EntryValues& values) override;
    void FormCleared() override;
    bool CompleteForm(EntryValues& values) override;
    void PlaceFormExtras(const EntryPanelLayout& layout) override;

    const std::vector<AssetRecord>& Records() const;

    OwnerButton* breakdownButton_ = nullptr;
    Breakdown formLines_;
};

// The export button: the save dialog (owned by owner), the asset list written as a CSV file, and
// when a snapshot has a breakdown the breakdown file beside it (BreakdownCsvPath), the result
// message. The list is only read.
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
