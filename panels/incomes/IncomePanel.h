#pragma once

#include "panels/entry/EntryPanel.h"

namespace kinvarlet {

struct AppContext;
class Clock;
class Dialogs;

// Panel 2: entering, editing and exporting the incomes.
class IncomePanel : public EntryPanel {
    Q_OBJECT

public:
    IncomePanel(AppContext& context, QWidget* parent);

    // The history list follows the Ledger again.
    void RefreshIncomeList() { RefreshList(); }
    // The entry form back to new-entry mode: the amount and memo emptied, the category back to
    // "給与", the date kept.
    void ResetIncomeForm();

    EntryPanelLayout LayoutPanel(int width, int height) const override;

private:
    size_t RowCount() const override;
    std::u16string CellText(size_t row, int column) const override;
    EntryValues RecordAt(size_t i) const override;
    void RegisterRecord(const EntryValues& values) override;
    void UpdateRecord(size_t i, const EntryValues& values) override;
    void DeleteRecord(size_t i) override;
    void ExportCsv() override;

    const std::vector<IncomeRecord>& Records() const;
};

// The export button: the save dialog (owned by owner), the income list written as a CSV file, the
// result message. The list is only read.
void ExportIncomesCsv(QWidget* owner, const std::vector<IncomeRecord>& list, Dialogs& dialogs, const Clock& clock);

// The income panel's controls.
enum IncomeControlId : int {
    IdIncomeDate = 1070,
    IdIncomeAmount = 1071,
    IdIncomeCategory = 1072,
    IdIncomeMemo = 1073,
    IdIncomeRegister = 1074,
    IdIncomeCancel = 1075,
    IdIncomeHistory = 1076,
    IdIncomeExport = 1077,
};

} // namespace kinvarlet
