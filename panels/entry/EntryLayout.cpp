#include "panels/entry/EntryLayout.h"

#include <algorithm>

namespace kinvarlet {

namespace {

constexpr int CardMargin = 24;
constexpr int FieldLeft = 126;
constexpr int FieldRight = 336;
constexpr int LabelLeft = 40;
constexpr int LabelRight = 118; // labels end 8 px before the fields
constexpr int RowStep = 44;     // one more form row moves the rest down by this much

Rect Label(const Rect& control) {
    return {LabelLeft, control.top, LabelRight, control.bottom};
}

} // namespace

EntryPanelLayout LayoutEntryPanel(const EntryLayoutShape& shape, int width, int height) {
    const int shift = shape.categoryRow ? RowStep : 0;
    EntryPanelLayout l;
    l.title = {CardMargin, 16, width - CardMargin, 46};
    l.inputCard = {CardMargin, 54, width - CardMargin, 306 + shift};
    l.formHeader = {l.inputCard.left + 16, l.inputCard.top + 16, l.inputCard.right - 16,
                    l.inputCard.top + 44};
    l.datePicker = {FieldLeft, 98, FieldRight, 124};
    l.amountField = {FieldLeft, 132, FieldRight, 158};
    l.yenLabel = {l.amountField.right + 4, l.amountField.top, l.amountField.right + 30, l.amountField.bottom};
    if (shape.categoryRow) {
        l.categoryBox = Rect{FieldLeft, 176, FieldRight, 202};
    }
    l.memoField = {FieldLeft, 176 + shift, FieldRight, 226 + shift};
    l.registerButton = {FieldLeft, 236 + shift, 216, 264 + shift};
    l.cancelButton = {224, 236 + shift, 308, 264 + shift};

    const int historyTop = 318 + shift;
    const int historyBottom = historyTop + std::max(height - CardMargin - historyTop, shape.minHistoryHeight);
    l.historyCard = {CardMargin, historyTop, width - CardMargin, historyBottom};
    l.historyHeader = {l.historyCard.left + 16, historyTop + 16, l.historyCard.right - 136, historyTop + 44};
    l.exportButton = {width - 150, historyTop + 18, width - 40, historyTop + 42};
    const int listBottom = historyBottom - (shape.note ? 38 : 16);
    l.historyList = {40, historyTop + 44, width - 40, listBottom};
    if (shape.note) {
        l.note = Rect{40, historyBottom - 34, width - 40, historyBottom - 16};
    }

    l.labels = {Label(l.datePicker), Label(l.amountField)};
    if (l.categoryBox) {
        l.labels.push_back(Label(*l.categoryBox));
    }
    l.labels.push_back(Label(l.memoField));
    return l;
}

} // namespace kinvarlet
