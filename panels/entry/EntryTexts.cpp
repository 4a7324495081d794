/*
 * Ties the two action columns of a history list to their cell texts and to what a click there
 * does, so both follow the same column constants.
 */
#include "panels/entry/EntryTexts.h"

namespace kinvarlet {

std::u16string ActionCellText(int column) {
    switch (column) {
    case EditColumn:
        return std::u16string(EditCellText);
    case DeleteColumn:
        return std::u16string(DeleteCellText);
    default:
        return {};
    }
}

ListClickAction MapListClick(int row, int column, int rowCount) {
    // With 3 rows, rows 0 to 2 pass; -1 and 3 do nothing.
    if (row < 0 || row >= rowCount) {
        return ListClickAction::None;
    }
    switch (column) {
    case EditColumn:
        return ListClickAction::Edit;
    case DeleteColumn:
        return ListClickAction::Delete;
    default:
        return ListClickAction::None;
    }
}

} // namespace kinvarlet
