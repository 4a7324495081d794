#pragma once

#include "panels/entry/EntryTexts.h"
#include "ui/ReportRows.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace kinvarlet {

// The ids of an entry panel's controls, in the order they are created. Each control's objectName
// is "id" and its number.
struct EntryControlIds {
    int datePicker = 0;
    int amountField = 0;
    std::optional<int> categoryBox; // incomes only
    int memoField = 0;
    int registerButton = 0;
    int cancelButton = 0;
    int historyList = 0;
    int exportButton = 0;
};

// The texts, ids and columns of one entry panel. What the panels do differently (their list,
// layout and export) are the panel's hooks (EntryPanel).
struct EntryPanelDescription {
    QString title;      // the section header
    QStringList labels; // one per form row, from the top
    // The confirmations; %1 is the date as 2026/04/03.
    QString registerQuestion;
    QString updateQuestion;
    QString deleteQuestion;
    QString note; // under the history list; empty for none
    // The category box's entries; empty for no box. A stored value outside them is shown as the
    // last entry, and a form without a selection reads as the first.
    QStringList categories;
    EntryControlIds ids;
    std::span<const ReportColumn> columns;
};

} // namespace kinvarlet
