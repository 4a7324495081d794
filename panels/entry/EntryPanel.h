#pragma once

#include "panels/entry/EntryFormState.h"
#include "panels/entry/EntryLayout.h"
#include "panels/entry/EntryPanelDescription.h"
#include "panels/entry/EntryValues.h"
#include "store/DataStore.h"
#include "ui/ReportRows.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QModelIndex;
class QPlainTextEdit;
class QShortcut;

namespace kinvarlet {

struct AppContext;
class AmountField;
class FindBar;
class OwnerButton;
class ReportList;

// Where a step of the record history leaves its record: the row to select, or the position of a
// row it removed.
struct StepRow {
    size_t index = 0;
    bool present = true;
};

// An entry panel: the form in the upper card, the history list with its export button in the
// lower one. Every change is confirmed first, saved at once and followed by the refresh of the
// history list, the dashboard and the graphs. The asset and the income panel are this panel with
// their own description (texts, ids, columns) and their own hooks below: how the panel's list of
// the Ledger is read and changed, its list's cells, its layout and its export.
class EntryPanel : public QWidget, protected ReportRows {
    Q_OBJECT

public:
    ~EntryPanel() override;

    // Places the controls for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // The panel's geometry at a size; Layout() at its current size.
    virtual EntryPanelLayout LayoutPanel(int width, int height) const = 0;
    EntryPanelLayout Layout() const;
    // The history list reads the list again.
    void RefreshList();
    // Ends an edit in progress (the panel's reset); a form in new-entry mode keeps what the user
    // typed.
    void EndEdit();
    // -1 in new-entry mode, else the position of the record loaded into the form.
    int EditIndex() const { return state_.EditIndex(); }
    const EntryPanelDescription& Description() const { return description_; }
    // Where the keyboard focus goes when the panel is shown: the amount field.
    QWidget* FormFocusField() const;
    AppContext& Context() const { return context_; }

    // The find bar (Ctrl+F): opens it with the keyboard focus in its field, or closes it, the
    // whole list shown again with the row picked in the list found (else the one picked before)
    // selected.
    void OpenFind();
    void CloseFind();
    bool FindOpen() const;

    // The record commands' side (RecordCommands.h). Before a step taken back or made again: an
    // edit in progress ends and the find is cleared.
    void BeforeHistoryStep();
    // After a change of the list: the views follow and a failed save is told. After a step of the
    // history (row given) the panel is shown first, and its list selects the row and scrolls to
    // it (or, for a row removed, scrolls to where it was).
    void ShowChange(ChangeResult saved, std::optional<StepRow> row);
    // A step found the list changed under the history: nothing was done, and the history is gone.
    void TellHistoryLost();

protected:
    EntryPanel(AppContext& context, const EntryPanelDescription& description, QWidget* parent);
    // Creates the controls and fills the list. Each panel calls it last in its constructor, when
    // its hooks can be called. resetForm is the panel's own reset (ResetAssetForm,
    // ResetIncomeForm): cancel, Escape, a saved update and the deletion of the record being edited
    // all go through it.
    void CreateControls(std::function<void()> resetForm);
    // What every panel's reset does: back to new-entry mode with the amount and memo emptied; the
    // date stays.
    void ClearForm();
    // Selects entry i of the category box (a panel without one has nothing to select).
    void SelectCategory(int i);

    // The hooks. The panel's list of the Ledger: RowCount() records (ReportRows), newest first.
    // i < RowCount().
    virtual EntryValues RecordAt(size_t i) const = 0;
    // Each change is a command of the record history (RecordCommands.h), pushed there: made in
    // the list, written to the database file at once and shown (when the file does not take it,
    // the change stays in the list and the next save that succeeds writes it). A new record goes
    // in front of every record of the same date or older; an updated one is placed as a new one
    // would be.
    virtual void RegisterRecord(const EntryValues& values) = 0;
    virtual void UpdateRecord(size_t i, const EntryValues& values) = 0;
    virtual void DeleteRecord(size_t i) = 0;
    // Writes the panel's list to a CSV file the user chooses.
    virtual void ExportCsv() = 0;
    // What a panel keeps with its form besides the fields (a snapshot's breakdown): the form was
    // filled from a record for editing, or emptied.
    virtual void FormFilled(const EntryValues&) {}
    virtual void FormCleared() {}
    // The form's values are read and about to be confirmed: a panel adds what it keeps, or asks
    // and returns false to leave the form as it is.
    virtual bool CompleteForm(EntryValues&) { return true; }
    // The panel's controls besides the form's own are placed.
    virtual void PlaceFormExtras(const EntryPanelLayout&) {}
    // Puts a total into the amount field, as it shows amounts.
    void SetAmount(int64_t amount);

    void paintEvent(QPaintEvent* event) override;
    // Escape in the history list while the find bar is open closes it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateKeys();
    void NameControls();
    // Escape while editing: the edit ends as with キャンセル, and typing goes on in the amount field.
    void CancelEditByKey();
    void RegisterOrUpdate();
    // Where the record being edited is now; std::nullopt when it is gone from its place.
    std::optional<size_t> LocateEdited() const;
    // The record being edited is gone from its place: back to new entry, and say so.
    void EndLostEdit();
    void ListClicked(const QModelIndex& index);
    void LoadForEdit(size_t row);
    void DeleteRow(size_t row);
    // Reads the form; on a rejected amount says so and gives nothing.
    std::optional<EntryValues> ReadForm();
    void ShowMode();
    void SetDate(int year, int month, int day);
    void SelectStepRow(StepRow row);
    // The list's rows while a find shows some of them: what it looks through in a row, and what
    // typing in the bar does.
    std::u16string SearchText(size_t row) const override;
    void ApplyFind(const QString& query);
    // The find bar emptied and hidden, the whole list shown; nothing picked.
    void ClearFind();
    void EnterFoundRows();
    void ShowFindCount();
    // The source row picked in the list, if any, and picking one (shown or not).
    std::optional<size_t> PickedRow() const;
    void PickRow(std::optional<size_t> row);
    bool Confirm(const QString& question, const EntryValues& values, bool deleting);

    AppContext& context_;
    const EntryPanelDescription& description_;
    EntryFormState state_;

    QDateEdit* datePicker_ = nullptr;
    AmountField* amountField_ = nullptr;
    QComboBox* categoryBox_ = nullptr;
    QPlainTextEdit* memoField_ = nullptr;
    OwnerButton* registerButton_ = nullptr;
    OwnerButton* cancelButton_ = nullptr;
    ReportList* historyList_ = nullptr;
    OwnerButton* exportButton_ = nullptr;
    QShortcut* cancelKey_ = nullptr;
    FindBar* findBar_ = nullptr;
    std::optional<size_t> pickedBeforeFind_;
    std::function<void()> resetForm_;
};

} // namespace kinvarlet
