#pragma once

#include "panels/entry/EntryFormState.h"
#include "panels/entry/EntryList.h"
#include "panels/entry/EntryPanelDescription.h"

#include <QWidget>

#include <memory>
#include <optional>

struct AppContext;
class AmountField;
class OwnerButton;
class QComboBox;
class QDateEdit;
class QModelIndex;
class QPlainTextEdit;
class QShortcut;
class ReportList;
class ReportRows;

// An entry panel: the form in the upper card, the history list with its export button in the
// lower one. Every change is confirmed first, saved at once and followed by the refresh of the
// history list, the dashboard and the graphs. The asset and the income panel are this panel with
// their own description and list.
class EntryPanel : public QWidget {
    Q_OBJECT

public:
    EntryPanel(AppContext& context, const EntryPanelDescription& description, std::unique_ptr<EntryList> list,
               std::unique_ptr<ReportRows> rows, QWidget* parent);
    ~EntryPanel() override;

    // Places the controls for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    EntryPanelLayout Layout() const;
    // The history list reads the list again.
    void RefreshList();
    // Back to new-entry mode with the amount and memo emptied (and the first category); the date
    // stays.
    void ResetForm();
    // Ends an edit in progress (ResetForm); a form in new-entry mode keeps what the user typed.
    void EndEdit();
    // -1 in new-entry mode, else the position of the record loaded into the form.
    int EditIndex() const { return state_.EditIndex(); }
    const EntryPanelDescription& Description() const { return description_; }
    // Where the keyboard focus goes when the panel is shown: the amount field.
    QWidget* FormFocusField() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter or Space on a list's 編集 / 削除 cell acts as a click on it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateKeys();
    void NameControls();
    // Escape while editing: the edit ends as with キャンセル, and typing goes on in the amount field.
    void CancelEditByKey();
    void RegisterOrUpdate();
    // The record being edited is gone from its place: back to new entry, and say so.
    void EndLostEdit();
    void ListClicked(const QModelIndex& index);
    void LoadForEdit(size_t row);
    void DeleteRow(size_t row);
    // Reads the form; on a rejected amount says so and gives nothing.
    std::optional<EntryValues> ReadForm();
    void ShowMode();
    void SetDate(int year, int month, int day);
    // The list changed: its view, the dashboard and the graphs follow, then a failed save is told.
    void Changed(bool saved);
    bool Confirm(const QString& question, const EntryValues& values, bool deleting);

    AppContext& context_;
    const EntryPanelDescription& description_;
    std::unique_ptr<EntryList> list_;
    std::unique_ptr<ReportRows> rows_;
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
};
