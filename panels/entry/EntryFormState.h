#pragma once

#include "panels/entry/EntryValues.h"

#include <cstddef>

#include <optional>

namespace kinvarlet {

// The mode of an entry form: new entry (editIndex -1), or editing the record at editIndex of the
// panel's list. The form also remembers the record it loaded, so that an update only ever
// replaces that record, even if the list changed under the form in some way nobody foresaw.
class EntryFormState {
public:
    int EditIndex() const { return editIndex_; }
    bool Editing() const { return editIndex_ >= 0; }

    void BeginEdit(int index, const EntryValues& loaded);
    void EndEdit();

    // Row `row` is about to be deleted. Returns true when it is the record being edited, which
    // ends the edit; a row above it moves the index up by one so it keeps naming the same record.
    bool RowDeleted(int row);

    // Where the record being edited is now, in a list of `count` records of which at(i) reads
    // record i: editIndex when the list still holds the loaded record there, else std::nullopt
    // (also when not editing).
    template <typename ReadRecord> std::optional<size_t> LocateEdited(size_t count, ReadRecord at) const {
        if (!Editing()) {
            return std::nullopt;
        }
        const size_t index = static_cast<size_t>(editIndex_);
        if (index >= count || !(at(index) == loaded_)) {
            return std::nullopt;
        }
        return index;
    }

private:
    int editIndex_ = -1;
    EntryValues loaded_;
};

} // namespace kinvarlet
