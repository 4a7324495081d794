/*
 * Tracks which list row a form is editing and keeps that index right as rows are deleted.
 */
#include "panels/entry/EntryFormState.h"

namespace kinvarlet {

void EntryFormState::BeginEdit(int index, const EntryValues& loaded) {
    editIndex_ = index;
    loaded_ = loaded;
}

void EntryFormState::EndEdit() {
    editIndex_ = -1;
    loaded_ = {};
}

bool EntryFormState::RowDeleted(int row) {
    if (!Editing()) {
        return false;
    }
    if (row == editIndex_) {
        EndEdit();
        return true;
    }
    if (row < editIndex_) {
        // Editing row 5 when row 2 goes leaves index 4.
        --editIndex_;
    }
    return false;
}

} // namespace kinvarlet
