/*
 * Carries out the record changes through one shared path: each redo or undo hands a closure to
 * Step, which runs it against the store and passes the outcome to the panel. A command keeps its
 * own copies of the record and the positions it expects. Before an update, a revert or a deletion,
 * Locate checks such a position against the record's values, so a list that has moved does not
 * lead to the wrong row being changed. ListChanges maps a record type to its store functions,
 * which lets the commands be written once for both lists. When a record can't be found, or the
 * store reports Dropped, the history is cleared.
 */
#include "panels/entry/RecordCommands.h"

#include "panels/entry/EntryPanel.h"
#include "ui/AppContext.h"

#include <algorithm>
#include <optional>

namespace kinvarlet {

namespace {

// The store's changes of each list.
template <typename Record> struct ListChanges;

// Each specialisation must offer the same static functions, because the templates below call them
// by name for either record type.
template <> struct ListChanges<AssetRecord> {
    static const std::vector<AssetRecord>& List(const DataStore& s) { return s.ledger.AssetList; }
    static ChangeResult Register(DataStore& s, const AssetRecord& r) { return RegisterAsset(s, r); }
    static ChangeResult Update(DataStore& s, size_t i, const AssetRecord& r) { return UpdateAsset(s, i, r); }
    static ChangeResult Delete(DataStore& s, size_t i) { return DeleteAsset(s, i); }
    static ChangeResult Reinsert(DataStore& s, size_t at, const AssetRecord& r) { return ReinsertAsset(s, at, r); }
    // i is where the record stands now, at is where it stood before the update.
    static ChangeResult Revert(DataStore& s, size_t i, size_t at, const AssetRecord& r) {
        return RevertAsset(s, i, at, r);
    }
};

template <> struct ListChanges<IncomeRecord> {
    static const std::vector<IncomeRecord>& List(const DataStore& s) { return s.ledger.IncomeList; }
    static ChangeResult Register(DataStore& s, const IncomeRecord& r) { return RegisterIncome(s, r); }
    static ChangeResult Update(DataStore& s, size_t i, const IncomeRecord& r) { return UpdateIncome(s, i, r); }
    static ChangeResult Delete(DataStore& s, size_t i) { return DeleteIncome(s, i); }
    static ChangeResult Reinsert(DataStore& s, size_t at, const IncomeRecord& r) {
        return ReinsertIncome(s, at, r);
    }
    static ChangeResult Revert(DataStore& s, size_t i, size_t at, const IncomeRecord& r) {
        return RevertIncome(s, i, at, r);
    }
};

// The outcome of one step and the row it leaves.
struct StepResult {
    ChangeResult saved;
    std::optional<StepRow> row;
};

// A step that leaves the record in the list: its row is where the store put it.
StepResult Placed(ChangeResult saved) {
    StepResult result{saved, std::nullopt};
    // Without an index from the store there is no row to point at, so row stays empty.
    if (saved.index) {
        result.row = StepRow{*saved.index, true};
    }
    return result;
}

// The position is the one the record held before it went; the flag false tells that it no longer
// stands there.
StepResult Removed(ChangeResult saved, size_t at) {
    return StepResult{saved, StepRow{at, false}};
}

// The record expected at position at: there, or (should the list have moved under the history)
// the first record of the same values; std::nullopt when it is gone.
template <typename Record> std::optional<size_t> Locate(const DataStore& store, size_t at, const Record& record) {
    const std::vector<Record>& list = ListChanges<Record>::List(store);
    // The expected position is tried first, so that of two equal records the one meant is taken,
    // not its earlier twin. The bounds test must come first: after a deletion, at may equal the
    // list's size.
    if (at < list.size() && list[at] == record) {
        return at;
    }
    const auto found = std::find(list.begin(), list.end(), record);
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - list.begin());
}

// The step that deletes the record expected at position at (a registration taken back, a
// deletion made again); std::nullopt when the record is gone.
template <typename Record> std::optional<StepResult> RemoveStep(DataStore& store, size_t at, const Record& record) {
    const std::optional<size_t> i = Locate(store, at, record);
    if (!i) {
        return std::nullopt;
    }
    // Both the deletion and the reported row use the position found, which can differ from at.
    return Removed(ListChanges<Record>::Delete(store, *i), *i);
}

} // namespace

template <typename Record> RecordCommand<Record>::RecordCommand(EntryPanel& panel) : panel_(&panel) {}

// Goes through panel_, so it needs a living panel: the constructors are given one, and the
// closures run only after Step has tested the pointer.
template <typename Record> DataStore& RecordCommand<Record>::Store() const {
    return panel_->Context().store;
}

template <typename Record> template <typename Change> void RecordCommand<Record>::Step(Change change) {
    if (!panel_) {
        return; // the window is gone: nothing is shown any more, nothing is changed
    }
    // made_ is set before the change runs, so a first run that fails still counts as made and the
    // next call is treated as an undo or a redo.
    const bool first = !made_;
    made_ = true;
    if (!first) {
        panel_->BeforeHistoryStep();
    }
    const std::optional<StepResult> result = change();
    if (!result) {
        OutOfStep();
        return;
    }
    if (result->saved.outcome == SaveOutcome::Dropped) {
        // The list was read again from the file: the steps kept no longer describe it.
        panel_->Context().history.ClearAfterStep();
    }
    // The user's own change passes no row; only an undo or a redo names one.
    panel_->ShowChange(result->saved, first ? std::nullopt : result->row);
}

template <typename Record> void RecordCommand<Record>::OutOfStep() {
    // panel_ is read again after this call, so the command must still exist until the step
    // returns.
    panel_->Context().history.ClearAfterStep();
    panel_->TellHistoryLost();
}

template <typename Record>
RegisterCommand<Record>::RegisterCommand(EntryPanel& panel, const Record& record)
    : RecordCommand<Record>(panel), record_(record) {
    record_.rowId = 0; // a new record: the store gives it its row
}

// Serves the first registration and each redo. at_ is taken anew each time, because the store
// decides the position. Without an index it falls to 0, which is only a first guess: undo compares
// the record there before deleting it.
template <typename Record> void RegisterCommand<Record>::redo() {
    this->Step([this]() -> std::optional<StepResult> {
        const ChangeResult saved = ListChanges<Record>::Register(this->Store(), record_);
        at_ = saved.index.value_or(0);
        return Placed(saved);
    });
}

template <typename Record> void RegisterCommand<Record>::undo() {
    this->Step([this] { return RemoveStep(this->Store(), at_, record_); });
}

// The old values are copied here, before redo replaces them in the list; undo has no other source
// for them. The base is constructed first, so Store() already works in the body. An index past the
// end leaves before_ default-constructed.
template <typename Record>
UpdateCommand<Record>::UpdateCommand(EntryPanel& panel, size_t index, const Record& values)
    : RecordCommand<Record>(panel), after_(values), from_(index) {
    const std::vector<Record>& list = ListChanges<Record>::List(this->Store());
    if (index < list.size()) {
        before_ = list[index];
    }
}

// Looks for the old values at from_ and notes in at_ where the new ones end up. If an update moves
// a record from position 2 to 7, from_ stays 2 and at_ becomes 7; undo then looks for after_ at 7
// and asks the store to revert it to 2.
template <typename Record> void UpdateCommand<Record>::redo() {
    this->Step([this]() -> std::optional<StepResult> {
        const std::optional<size_t> i = Locate(this->Store(), from_, before_);
        if (!i) {
            return std::nullopt;
        }
        const ChangeResult saved = ListChanges<Record>::Update(this->Store(), *i, after_);
        at_ = saved.index.value_or(0);
        return Placed(saved);
    });
}

template <typename Record> void UpdateCommand<Record>::undo() {
    this->Step([this]() -> std::optional<StepResult> {
        const std::optional<size_t> i = Locate(this->Store(), at_, after_);
        if (!i) {
            return std::nullopt;
        }
        return Placed(ListChanges<Record>::Revert(this->Store(), *i, from_, before_));
    });
}

// The copy must be made before the deletion, since undo puts back exactly this record.
template <typename Record>
DeleteCommand<Record>::DeleteCommand(EntryPanel& panel, size_t index) : RecordCommand<Record>(panel), from_(index) {
    const std::vector<Record>& list = ListChanges<Record>::List(this->Store());
    if (index < list.size()) {
        record_ = list[index];
    }
}

template <typename Record> void DeleteCommand<Record>::redo() {
    this->Step([this] { return RemoveStep(this->Store(), from_, record_); });
}

// Nothing is looked up, as the record is expected to be absent; this step therefore never ends in
// OutOfStep.
template <typename Record> void DeleteCommand<Record>::undo() {
    this->Step([this]() -> std::optional<StepResult> {
        return Placed(ListChanges<Record>::Reinsert(this->Store(), from_, record_));
    });
}

// The member definitions live in this source file, so other files can link only to the
// instantiations listed here. Another record type needs its own four lines and a ListChanges
// specialisation.
template class RecordCommand<AssetRecord>;
template class RecordCommand<IncomeRecord>;
template class RegisterCommand<AssetRecord>;
template class RegisterCommand<IncomeRecord>;
template class UpdateCommand<AssetRecord>;
template class UpdateCommand<IncomeRecord>;
template class DeleteCommand<AssetRecord>;
template class DeleteCommand<IncomeRecord>;

} // namespace kinvarlet
