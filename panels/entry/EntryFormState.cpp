#include "panels/entry/EntryFormState.h"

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
        --editIndex_;
    }
    return false;
}

std::optional<size_t> EntryFormState::LocateEdited(const EntryList& list) const {
    if (!Editing()) {
        return std::nullopt;
    }
    const size_t index = static_cast<size_t>(editIndex_);
    if (index >= list.Count() || !(list.At(index) == loaded_)) {
        return std::nullopt;
    }
    return index;
}
