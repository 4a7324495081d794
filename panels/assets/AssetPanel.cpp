#include "panels/assets/AssetPanel.h"

#include "panels/assets/AssetListCells.h"
#include "panels/assets/AssetPanelLayout.h"
#include "panels/entry/ExportCommand.h"
#include "panels/entry/RecordCommands.h"
#include "store/CsvExport.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"

namespace kinvarlet {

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
    };
    return description;
}

} // namespace

AssetPanel::AssetPanel(AppContext& context, QWidget* parent) : EntryPanel(context, AssetPanelDescription(), parent) {
    setObjectName(QStringLiteral("InputPanel"));
    CreateControls([this] { ResetAssetForm(); });
}

void AssetPanel::ResetAssetForm() {
    ClearForm();
}

EntryPanelLayout AssetPanel::LayoutPanel(int width, int height) const {
    return LayoutAssetPanel(width, height);
}

const std::vector<AssetRecord>& AssetPanel::Records() const {
    return Context().store.ledger.AssetList;
}

size_t AssetPanel::RowCount() const {
    return Records().size();
}

std::u16string AssetPanel::CellText(size_t row, int column) const {
    return AssetListCellText(Records(), row, column);
}

std::optional<Tone> AssetPanel::CellTone(size_t row, int column) const {
    return AssetListCellTone(Records(), row, column);
}

EntryValues AssetPanel::RecordAt(size_t i) const {
    return ToEntryValues(Records()[i]);
}

void AssetPanel::RegisterRecord(const EntryValues& values) {
    Context().history.Push(new RegisterCommand<AssetRecord>(*this, ToAssetRecord(values)));
}

void AssetPanel::UpdateRecord(size_t i, const EntryValues& values) {
    Context().history.Push(new UpdateCommand<AssetRecord>(*this, i, ToAssetRecord(values)));
}

void AssetPanel::DeleteRecord(size_t i) {
    Context().history.Push(new DeleteCommand<AssetRecord>(*this, i));
}

void ExportAssetsCsv(QWidget* owner, const std::vector<AssetRecord>& list, Dialogs& dialogs, const Clock& clock) {
    RunCsvExport(owner, dialogs, clock, u"asset_export",
                 [&list](const std::filesystem::path& file) { return WriteAssetsCsv(file, list); });
}

void AssetPanel::ExportCsv() {
    ExportAssetsCsv(this, Records(), Context().dialogs, Context().clock);
}

} // namespace kinvarlet
