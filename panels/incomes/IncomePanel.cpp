#include "panels/incomes/IncomePanel.h"

#include "panels/assets/CsvExport.h"
#include "panels/incomes/IncomeCategory.h"
#include "panels/incomes/IncomeListCells.h"
#include "panels/incomes/IncomePanelLayout.h"
#include "ui/AppContext.h"
#include "ui/ToQString.h"

namespace {

QStringList CategoryTexts() {
    QStringList texts;
    for (const std::u16string_view name : CategoryNames) {
        texts << ToQString(name);
    }
    return texts;
}

const EntryPanelDescription& IncomePanelDescription() {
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
        .layout = &ComputeIncomePanelLayout,
        .exportCsv =
            [](QWidget* owner, AppContext& context) {
                ExportIncomesCsv(owner, context.store.ledger.IncomeList, context.dialogs, context.clock);
            },
    };
    return description;
}

// The history list's rows: one per record, newest first.
class IncomeRows final : public ReportRows {
public:
    explicit IncomeRows(const DataStore& store) : store_(store) {}

    size_t RowCount() const override { return store_.ledger.IncomeList.size(); }
    std::u16string CellText(size_t row, int column) const override {
        return IncomeListCellText(store_.ledger.IncomeList, row, column);
    }

private:
    const DataStore& store_;
};

} // namespace

IncomePanel::IncomePanel(AppContext& context, QWidget* parent)
    : EntryPanel(context, IncomePanelDescription(),
                 std::make_unique<LedgerEntryList<IncomeRecord>>(
                     context.store, LedgerBinding<IncomeRecord>{&Ledger::IncomeList, &RegisterIncome,
                                                                &UpdateIncome, &DeleteIncome}),
                 std::make_unique<IncomeRows>(context.store), parent) {
    setObjectName(QStringLiteral("IncomePanel"));
}
