/*
 * Gives the shared entry panel what is particular to incomes: its texts, control ids, columns, row
 * access and record commands. Reading goes through Records, which returns the ledger's own list,
 * so rows reflect its present content. Registering, updating and deleting do not touch that list
 * here; each pushes a command onto the context's history.
 */
#include "panels/incomes/IncomePanel.h"

#include "panels/entry/ExportCommand.h"
#include "panels/entry/RecordCommands.h"
#include "panels/incomes/IncomeListCells.h"
#include "panels/incomes/IncomePanelLayout.h"
#include "store/CsvExport.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"
#include "ui/ToQString.h"

namespace kinvarlet {

namespace {

// The entries stand in the order of the stored category values, which is why ResetIncomeForm can
// name the first category by 0.
QStringList CategoryTexts() {
    QStringList texts;
    for (const std::u16string_view name : CategoryNames) {
        texts << ToQString(name);
    }
    return texts;
}

const EntryPanelDescription& IncomePanelDescription() {
    // Built at the first call and kept until the program ends, so the reference handed to the base
    // class stays valid for every panel.
    static const EntryPanelDescription description{
        .title = QStringLiteral("収入入力"),
        .labels = {QStringLiteral("入力日"), QStringLiteral("金額"), QStringLiteral("区分"),
                   QStringLiteral("メモ")},
        .registerQuestion = QStringLiteral("%1 の収入を登録しますか？"),
        .updateQuestion = QStringLiteral("%1 の収入を更新しますか？"),
        .deleteQuestion = QStringLiteral("%1 の収入を削除しますか？"),
        .note = QStringLiteral(
            "※ 収入は金額のズレが支出の推定精度に直結するため、必ず実際の入金額を正確に入力してください。"),
        .categories = CategoryTexts(),
        .ids = {.datePicker = IdIncomeDate,
                .amountField = IdIncomeAmount,
                .categoryBox = IdIncomeCategory,
                .memoField = IdIncomeMemo,
                .registerButton = IdIncomeRegister,
                .cancelButton = IdIncomeCancel,
                .historyList = IdIncomeHistory,
                .exportButton = IdIncomeExport},
        .columns = IncomeListColumns,
    };
    return description;
}

} // namespace

IncomePanel::IncomePanel(AppContext& context, QWidget* parent)
    : EntryPanel(context, IncomePanelDescription(), parent) {
    setObjectName(QStringLiteral("IncomePanel"));
    // By now EntryPanel is constructed, so virtual calls reach this class's overrides; from the
    // base constructor they would not. The callback holds this and must not be called after the
    // panel is gone.
    CreateControls([this] { ResetIncomeForm(); });
}

void IncomePanel::ResetIncomeForm() {
    ClearForm();
    SelectCategory(0);
}

EntryPanelLayout IncomePanel::LayoutPanel(int width, int height) const {
    return LayoutIncomePanel(width, height);
}

const std::vector<IncomeRecord>& IncomePanel::Records() const {
    return Context().store.ledger.IncomeList;
}

size_t IncomePanel::RowCount() const {
    return Records().size();
}

std::u16string IncomePanel::CellText(size_t row, int column) const {
    return IncomeListCellText(Records(), row, column);
}

EntryValues IncomePanel::RecordAt(size_t i) const {
    // i is a position in the current list and is not checked, so it must be below RowCount.
    return ToEntryValues(Records()[i]);
}

void IncomePanel::RegisterRecord(const EntryValues& values) {
    Context().history.Push(new RegisterCommand<IncomeRecord>(*this, ToIncomeRecord(values)));
}

void IncomePanel::UpdateRecord(size_t i, const EntryValues& values) {
    // The command gets the panel itself and a position, not a record's identity, so i must be the
    // row's position at the moment of the push.
    Context().history.Push(new UpdateCommand<IncomeRecord>(*this, i, ToIncomeRecord(values)));
}

void IncomePanel::DeleteRecord(size_t i) {
    Context().history.Push(new DeleteCommand<IncomeRecord>(*this, i));
}

void ExportIncomesCsv(QWidget* owner, const std::vector<IncomeRecord>& list, Dialogs& dialogs, const Clock& clock) {
    // The lambda holds the list by reference, so the list must stay alive until the writing is
    // done. The records are written only when RunCsvExport calls it with a file.
    RunCsvExport(owner, dialogs, clock, u"income_export",
                 [&list](const std::filesystem::path& file) { return WriteIncomesCsv(file, list); });
}

void IncomePanel::ExportCsv() {
    ExportIncomesCsv(this, Records(), Context().dialogs, Context().clock);
}

} // namespace kinvarlet
