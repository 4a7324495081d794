#include "panels/entry/EntryTexts.h"

#include <cstdio>

std::u16string FormatSlashDate(int32_t year, int32_t month, int32_t day) {
    char buffer[48]; // three 32-bit numbers with signs and separators always fit
    const int n = std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", static_cast<int>(year),
                                static_cast<int>(month), static_cast<int>(day));
    return std::u16string(buffer, buffer + (n > 0 ? n : 0));
}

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
