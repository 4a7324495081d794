#pragma once

#include "ui/Rect.h"

#include <optional>
#include <vector>

namespace kinvarlet {

// Where everything of an entry panel goes for a client area of W x H. The asset and the income
// panel share the form's column and the history card; the income form adds a category row, which
// moves everything below it down by one row, and a note under its history list.
struct EntryPanelLayout {
    Rect title;
    Rect inputCard;
    Rect formHeader; // "新規入力" / "編集中"
    Rect datePicker;
    Rect amountField;
    Rect yenLabel;                   // "円" after the amount field
    // "内訳…" right of "円", as high as the form's buttons and centred on the amount row (assets
    // only).
    std::optional<Rect> breakdownButton;
    std::optional<Rect> categoryBox; // closed height; the list it drops is the toolkit's
    Rect memoField;
    Rect registerButton;
    Rect cancelButton;
    Rect historyCard;
    Rect historyHeader; // "入力履歴", ending clear of the export button
    Rect exportButton;
    Rect historyList;
    std::optional<Rect> note; // below the history list, inside its card
    // The field labels, one per form row from the top, right-aligned up to x = 118.
    std::vector<Rect> labels;

    friend bool operator==(const EntryPanelLayout&, const EntryPanelLayout&) = default;
};

// What makes one entry panel's layout differ from the other's.
struct EntryLayoutShape {
    bool categoryRow = false; // a category box between the amount and the memo
    bool note = false;        // a one-line note under the history list
    int minHistoryHeight = 0; // the history card never gets shorter than this
    bool breakdownButton = false; // "内訳…" after the amount field's "円"
};

EntryPanelLayout LayoutEntryPanel(const EntryLayoutShape& shape, int width, int height);

} // namespace kinvarlet
