#pragma once

#include "store/Records.h"
#include "ui/Theme.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kinvarlet {

class Dialogs;

// The dialog "内訳": a snapshot's lines by account (口座 | 金額) with their running total, buttons
// to add, remove and move lines, OK and キャンセル. Neither is a default button, so Return in a
// cell only commits the cell; Ctrl+Return is OK, Escape キャンセル. OK checks every line and
// keeps the dialog open with a message on the first that is wrong; once accepted, Lines() holds
// what was entered.
class BreakdownDialog : public QDialog {
    Q_OBJECT

public:
    // Starts from lines (none: one empty line is not added, the table starts empty). Messages go
    // through dialogs, owned by the dialog.
    BreakdownDialog(const Breakdown& lines, const Fonts& fonts, Dialogs& dialogs, QWidget* owner);

    // The lines as accepted: names trimmed, amounts read.
    const Breakdown& Lines() const { return accepted_; }

    // The table's and the buttons' object names, for tests and tools.
    static constexpr const char* TableName = "breakdownTable";
    static constexpr const char* TotalName = "breakdownTotal";

public slots:
    // Adds an empty line below the current one (at the end without one) and starts editing its
    // 口座 cell.
    void AddLine();
    void RemoveLine();
    void MoveLine(int step);
    // OK: checks the lines and accepts, or says what is wrong and stays open.
    void TryAccept();

private:
    void SetLine(int row, const BreakdownLine& line);
    void ShowTotal();
    // Commits a cell being edited, so what is typed there counts.
    void CommitEditor();
    bool Refuse(int row, int column, const QString& text);

    Dialogs& dialogs_;
    QTableWidget* table_ = nullptr;
    QLabel* total_ = nullptr;
    Breakdown accepted_;
};

} // namespace kinvarlet
