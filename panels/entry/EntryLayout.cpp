#include "panels/entry/EntryLayout.h"

#include "ui/PanelMetrics.h"

#include <algorithm>

namespace kinvarlet {

namespace {

// The form's two columns: labels right-aligned up to LabelRight, fields from FieldLeft.
constexpr int LabelLeft = ContentInset;
constexpr int LabelRight = 118; // labels end 8 px before the fields
constexpr int FieldLeft = 126;
constexpr int FieldRight = 336;
constexpr int RowStep = 44; // one more form row moves the rest down by this much

// The form's rows from the top of the panel, without a category row.
constexpr int InputCardBottom = 306;
constexpr int DateTop = 98;
constexpr int AmountTop = 132;
constexpr int OneLineHeight = 26; // the date picker, the amount field and the category box
constexpr int CategoryTop = 176;
constexpr int MemoTop = 176;
constexpr int MemoHeight = 50;
constexpr int ButtonTop = 236;
constexpr int ButtonHeight = 28;
constexpr int RegisterRight = 216;
constexpr int CancelLeft = 224;
constexpr int CancelRight = 308;
constexpr int YenGap = 4; // between the amount field and its "円"
constexpr int YenWidth = 26;
// "内訳…" takes the gap and the width of the cancel button, after the "円".
constexpr int ButtonGap = CancelLeft - RegisterRight;
constexpr int BreakdownWidth = CancelRight - CancelLeft;

// The history card, CardGap below the input card.
constexpr int HistoryTop = InputCardBottom + CardGap; // 318
constexpr int ExportButtonWidth = 110;
constexpr int ExportButtonTop = 18; // within the card, beside its title
constexpr int ExportButtonBottom = 42;
// The title ends this far inside the card's right edge, 10 px clear of the export button.
constexpr int HistoryTitleClearance = 136;
constexpr int NoteHeight = 18;
// With a note the list stops this far above the card's bottom: the note, 4 px above it and
// CardPadding below it.
constexpr int NoteSpace = 38;

Rect Label(const Rect& control) {
    return {LabelLeft, control.top, LabelRight, control.bottom};
}

} // namespace

EntryPanelLayout LayoutEntryPanel(const EntryLayoutShape& shape, int width, int height) {
    const int shift = shape.categoryRow ? RowStep : 0;
    EntryPanelLayout l;
    l.title = SectionHeaderRect(width);
    l.inputCard = {PanelMargin, FirstCardTop, width - PanelMargin, InputCardBottom + shift};
    l.formHeader = CardTitleRect(l.inputCard);
    l.datePicker = {FieldLeft, DateTop, FieldRight, DateTop + OneLineHeight};
    l.amountField = {FieldLeft, AmountTop, FieldRight, AmountTop + OneLineHeight};
    l.yenLabel = {l.amountField.right + YenGap, l.amountField.top, l.amountField.right + YenGap + YenWidth,
                  l.amountField.bottom};
    if (shape.breakdownButton) {
        const int left = l.yenLabel.right + ButtonGap;
        const int top = l.amountField.top - (ButtonHeight - OneLineHeight) / 2;
        l.breakdownButton = Rect{left, top, left + BreakdownWidth, top + ButtonHeight};
    }
    if (shape.categoryRow) {
        l.categoryBox = Rect{FieldLeft, CategoryTop, FieldRight, CategoryTop + OneLineHeight};
    }
    l.memoField = {FieldLeft, MemoTop + shift, FieldRight, MemoTop + MemoHeight + shift};
    l.registerButton = {FieldLeft, ButtonTop + shift, RegisterRight, ButtonTop + ButtonHeight + shift};
    l.cancelButton = {CancelLeft, ButtonTop + shift, CancelRight, ButtonTop + ButtonHeight + shift};

    const int historyTop = HistoryTop + shift;
    const int historyBottom =
        historyTop + std::max(height - PanelMargin - historyTop, shape.minHistoryHeight);
    l.historyCard = {PanelMargin, historyTop, width - PanelMargin, historyBottom};
    l.historyHeader = CardTitleRect(l.historyCard);
    l.historyHeader.right = l.historyCard.right - HistoryTitleClearance;
    l.exportButton = {width - ContentInset - ExportButtonWidth, historyTop + ExportButtonTop, width - ContentInset,
                      historyTop + ExportButtonBottom};
    const int listBottom = historyBottom - (shape.note ? NoteSpace : CardPadding);
    l.historyList = {ContentInset, l.historyHeader.bottom, width - ContentInset, listBottom};
    if (shape.note) {
        l.note = Rect{ContentInset, historyBottom - CardPadding - NoteHeight, width - ContentInset,
                      historyBottom - CardPadding};
    }

    l.labels = {Label(l.datePicker), Label(l.amountField)};
    if (l.categoryBox) {
        l.labels.push_back(Label(*l.categoryBox));
    }
    l.labels.push_back(Label(l.memoField));
    return l;
}

} // namespace kinvarlet
