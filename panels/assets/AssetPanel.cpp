#include "panels/assets/AssetPanel.h"

#include "panels/assets/AssetListCells.h"
#include "panels/assets/AssetPanelLayout.h"
#include "panels/assets/CsvExport.h"
#include "ui/AppContext.h"

namespace {

const EntryPanelDescription& AssetPanelDescription() {
    static const EntryPanelDescription description{
        .title = QStringLiteral("資産入力"),
        .labels = {QStringLiteral("入力日"), QStringLiteral("総資産"), QStringLiteral("メモ")},
        .registerQuestion = QStringLiteral("%1 のデータを登録しますか？"),
        .updateQuestion = QStringLiteral("%1 のデータを更新しますか？"),
        .deleteQuestion = QStringLiteral("%1 のデータを削除しますか？"),
        .note = {},
        .categories = {},
        .ids = {.datePicker = IdAssetDate,
                .amountField = IdAssetAmount,
                .categoryBox = std::nullopt,
                .memoField = IdAssetMemo,
                .registerButton = IdAssetRegister,
                .cancelButton = IdAssetCancel,
                .historyList = IdAssetHistory,
                .exportButton = IdAssetExport},
        .columns = AssetListColumns,
        .layout = &LayoutAssetPanel,
        .exportCsv =
            [](QWidget* owner, AppContext& context) {
                ExportAssetsCsv(owner, context.store.ledger.AssetList, context.dialogs, context.clock);
            },
    };
    return description;
}

// The history list's rows: one per record, newest first.
class AssetRows final : public ReportRows {
public:
    explicit AssetRows(const DataStore& store) : store_(store) {}

    size_t RowCount() const override { return store_.ledger.AssetList.size(); }
    std::u16string CellText(size_t row, int column) const override {
        return AssetListCellText(store_.ledger.AssetList, row, column);
    }
    std::optional<Tone> CellTone(size_t row, int column) const override {
        return AssetListCellTone(store_.ledger.AssetList, row, column);
    }

private:
    const DataStore& store_;
};

} // namespace

AssetPanel::AssetPanel(AppContext& context, QWidget* parent)
    : EntryPanel(context, AssetPanelDescription(),
                 std::make_unique<LedgerEntryList<AssetRecord>>(
                     context.store, LedgerBinding<AssetRecord>{&Ledger::AssetList, &RegisterAsset,
                                                               &UpdateAsset, &DeleteAsset}),
                 std::make_unique<AssetRows>(context.store), parent) {
    setObjectName(QStringLiteral("InputPanel"));
}
