/*
 * Adapts the shared entry form to asset snapshots: cells and form values are read from the
 * ledger's list, and changes go out as commands pushed on the history. What it adds is the
 * breakdown, whose lines are kept in formLines_ beside the form and not in a control. FormFilled
 * and FormCleared set them, the dialog from OpenBreakdown replaces them on acceptance, and
 * CompleteForm decides whether they go along with the values. The amount field can be edited after
 * the dialog has filled it, so that last step compares the two again.
 */
#include "panels/assets/AssetPanel.h"

#include "panels/assets/AssetListCells.h"
#include "panels/assets/BreakdownDialog.h"
#include "panels/assets/AssetPanelLayout.h"
#include "panels/entry/ExportCommand.h"
#include "panels/entry/RecordCommands.h"
#include "store/CsvExport.h"
#include "store/Breakdown.h"
#include "store/BreakdownCsv.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"
#include "ui/Dialogs.h"
#include "ui/OwnerButton.h"

#include <algorithm>

namespace kinvarlet {

namespace {

// Built once, on the first call, and shared after that. The empty categories and the missing
// categoryBox belong with categoryRow = false in LayoutAssetPanel.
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
    // PlaceFormExtras uses breakdownButton_ unchecked, so no layout may reach it until the lines
    // below have created the button.
    CreateControls([this] { ResetAssetForm(); });
    // After the specified controls, which keep their order of creation; in the tab order it comes
    // after the amount field, beside which it stands.
    breakdownButton_ = new OwnerButton(QStringLiteral("内訳…"), ButtonStyle::Secondary, Context().fonts, this);
    breakdownButton_->setObjectName(QStringLiteral("breakdownButton"));
    breakdownButton_->setGeometry(0, 0, 10, 10);
    breakdownButton_->setFont(Context().fonts.FontNormal);
    breakdownButton_->setAccessibleName(QStringLiteral("内訳"));
    connect(breakdownButton_, &QAbstractButton::clicked, this, [this] { OpenBreakdown(); });
    if (QWidget* amount = FormFocusField()) {
        setTabOrder(amount, breakdownButton_);
    }
}

void AssetPanel::PlaceFormExtras(const EntryPanelLayout& layout) {
    if (layout.breakdownButton) {
        breakdownButton_->setGeometry(ToQRect(*layout.breakdownButton));
    }
}

void AssetPanel::FormFilled(const EntryValues& values) {
    // Replaces lines left from an earlier record, so they can't be saved with this one.
    formLines_ = values.breakdown;
}

void AssetPanel::FormCleared() {
    formLines_.clear();
}

BreakdownDialog* AssetPanel::OpenBreakdown() {
    Breakdown start = formLines_;
    // Only a new snapshot borrows lines. While a record is edited, an empty breakdown stays empty,
    // so the dialog doesn't suggest another snapshot's accounts.
    if (start.empty() && EditIndex() < 0) {
        // The accounts rarely change between snapshots: the user changes only what moved.
        const auto& records = Records();
        // The list runs newest first, so the first match is the most recent breakdown; without one
        // the dialog starts empty.
        const auto latest = std::find_if(records.begin(), records.end(),
                                         [](const AssetRecord& r) { return !r.breakdown.empty(); });
        if (latest != records.end()) {
            start = latest->breakdown;
        }
    }
    auto* dialog = new BreakdownDialog(start, Context().fonts, Context().dialogs, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Runs later, as open returns at once. Deletion on close is deferred by Qt, so the dialog can
    // still be read here. Cancelling leaves formLines_ and the amount as they were.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        formLines_ = dialog->Lines();
        // Lines of 100000 and 50000 put 150000 into the amount field; with no lines, or no sum,
        // the typed amount stays.
        if (const std::optional<int64_t> sum = BreakdownSum(formLines_); sum && !formLines_.empty()) {
            SetAmount(*sum);
        }
    });
    dialog->open();
    return dialog;
}

// False means back to the form with formLines_ untouched, so the user can still correct the amount
// or the lines.
bool AssetPanel::CompleteForm(EntryValues& values) {
    // Starts without lines, so a way out below that doesn't attach them leaves a plain snapshot.
    values.breakdown.clear();
    if (formLines_.empty()) {
        return true;
    }
    if (IsBreakdownOf(formLines_, values.amount)) {
        values.breakdown = formLines_;
        return true;
    }
    // Losing the lines is the answer to think twice about: いいえ, back to the form, is the default.
    return Context().dialogs.Message(this, QStringLiteral("確認"),
                                     QStringLiteral("入力した総資産が内訳の合計と違います。内訳を外して登録しますか？"),
                                     MessageIcon::Question, MessageButtons::YesNoSafeNo) == MessageAnswer::Yes;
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

std::u16string AssetPanel::CellDetail(size_t row, int column) const {
    return AssetListCellDetail(Records(), row, column);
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
    // Both callbacks hold list by reference, so it must live until the export has finished.
    RunCsvExport(
        owner, dialogs, clock, u"asset_export",
        [&list](const std::filesystem::path& file) { return WriteAssetsCsv(file, list); },
        [&list](const std::filesystem::path& file) -> std::optional<CsvCompanion> {
            // Without a breakdown in the list only the asset file is written.
            if (!HasBreakdowns(list)) {
                return std::nullopt;
            }
            return CsvCompanion{BreakdownCsvPath(file),
                                [&list](const std::filesystem::path& lines) { return WriteBreakdownCsv(lines, list); }};
        });
}

void AssetPanel::ExportCsv() {
    ExportAssetsCsv(this, Records(), Context().dialogs, Context().clock);
}

} // namespace kinvarlet
