#include "store/DataStore.h"

#include "store/Breakdown.h"
#include "store/Database.h"
#include "store/TableWrites.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace kinvarlet {

namespace {

// One list of the store with what its saves need.
template <typename Record> struct ListSlot {
    std::vector<Record>& list;
    bool& pending;
    std::vector<PendingChange<Record>>& changes;
    size_t (*insertSorted)(Ledger&, const Record&);
    bool (*load)(DatabaseHandle&, std::vector<Record>&);
};

ListSlot<AssetRecord> Assets(DataStore& store) {
    return {store.ledger.AssetList, store.assetsPending, store.assetChanges, &InsertAssetSorted, &LoadAssets};
}

ListSlot<IncomeRecord> Incomes(DataStore& store) {
    return {store.ledger.IncomeList, store.incomesPending, store.incomeChanges, &InsertIncomeSorted, &LoadIncomes};
}

template <typename Record> bool SaveWhole(DataStore& store, ListSlot<Record> slot) {
    slot.pending = !WriteWholeTable(store.db, slot.list);
    if (!slot.pending) {
        slot.changes.clear(); // the table holds them all
    }
    return !slot.pending;
}

// A row written under another id (a new record's first id, or an update that moved it in front
// of its date): the list and the changes still waiting name it by the new one.
template <typename Record> void Renumber(ListSlot<Record> slot, int64_t from, int64_t to) {
    if (from == to) {
        return;
    }
    for (Record& r : slot.list) {
        if (r.rowId == from) {
            r.rowId = to;
        }
    }
    for (PendingChange<Record>& c : slot.changes) {
        for (int64_t* id : {&c.loaded.rowId, &c.values.rowId, &c.above, &c.below}) {
            if (*id == from) {
                *id = to;
            }
        }
    }
}

// A record that was to go back between two others of its date, when another writer has used
// every id between theirs: it goes in front of its date instead, in the list as in the file.
template <typename Record> void ToFrontOfItsDate(DataStore& store, ListSlot<Record> slot, int64_t rowId) {
    const auto found =
        std::find_if(slot.list.begin(), slot.list.end(), [rowId](const Record& r) { return r.rowId == rowId; });
    if (found == slot.list.end()) {
        return;
    }
    const Record record = *found;
    slot.list.erase(found);
    slot.insertSorted(store.ledger, record);
}

template <typename Record> RowWrite WriteChange(DataStore& store, ListSlot<Record> slot, const PendingChange<Record>& c) {
    using Kind = typename PendingChange<Record>::Kind;
    const RowPlace place{c.above, c.below, c.formerRowId};
    switch (c.kind) {
    case Kind::Insert: {
        if (c.inPlace) {
            int64_t id = 0;
            const RowWrite written = InsertRowAt(store.db, c.values, place, id);
            if (written == RowWrite::Written) {
                Renumber(slot, c.values.rowId, id);
            }
            if (written != RowWrite::NoRoom) {
                return written;
            }
            ToFrontOfItsDate(store, slot, c.values.rowId);
        }
        const std::optional<int64_t> id = InsertRow(store.db, c.values);
        if (!id) {
            return RowWrite::Failed;
        }
        Renumber(slot, c.values.rowId, *id);
        return RowWrite::Written;
    }
    case Kind::Update: {
        int64_t id = c.loaded.rowId;
        RowWrite written = UpdateRow(store.db, c.loaded, c.values, id, c.inPlace ? &place : nullptr);
        if (written == RowWrite::NoRoom) {
            ToFrontOfItsDate(store, slot, c.loaded.rowId);
            written = UpdateRow(store.db, c.loaded, c.values, id);
        }
        if (written == RowWrite::Written) {
            Renumber(slot, c.loaded.rowId, id);
        }
        return written;
    }
    case Kind::Delete:
        break;
    }
    return DeleteRow(store.db, c.loaded);
}

// Makes the change in a list read from the file, as it was made in the list before.
template <typename Record> void ApplyToList(DataStore& store, ListSlot<Record> slot, const PendingChange<Record>& c) {
    using Kind = typename PendingChange<Record>::Kind;
    if (c.kind != Kind::Insert) {
        const auto found = std::find_if(slot.list.begin(), slot.list.end(),
                                        [&](const Record& r) { return r.rowId == c.loaded.rowId; });
        if (found == slot.list.end()) {
            return;
        }
        slot.list.erase(found);
    }
    if (c.kind != Kind::Delete) {
        slot.insertSorted(store.ledger, c.values);
    }
}

// Writes the changes waiting, in order, each in a transaction of its own; stops at one that
// fails, which waits with those after it. A change whose row is no longer what was loaded is
// dropped, and the list is then read again from the file, the changes still waiting applied to
// it. The outcome for the whole queue.
template <typename Record> SaveOutcome WriteChanges(DataStore& store, ListSlot<Record> slot) {
    bool dropped = false;
    bool failed = false;
    for (size_t i = 0; i < slot.changes.size();) {
        const RowWrite written = WriteChange(store, slot, slot.changes[i]);
        if (written == RowWrite::Failed) {
            failed = true;
            break;
        }
        dropped = dropped || written == RowWrite::Stale;
        slot.changes.erase(slot.changes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (dropped) {
        std::vector<Record> read;
        if (slot.load(store.db, read)) {
            slot.list = std::move(read);
            for (const PendingChange<Record>& c : slot.changes) {
                ApplyToList(store, slot, c);
            }
        }
        return SaveOutcome::Dropped;
    }
    return failed ? SaveOutcome::Failed : SaveOutcome::Saved;
}

// After a change made in the list: the change written after those waiting, or the whole table
// when the list is pending whole or the record has no row to write over.
template <typename Record>
ChangeResult SaveChange(DataStore& store, ListSlot<Record> slot, bool rowKnown, PendingChange<Record> change) {
    if (slot.pending || !rowKnown) {
        return {SaveWhole(store, slot) ? SaveOutcome::Saved : SaveOutcome::Failed};
    }
    slot.changes.push_back(std::move(change));
    return {WriteChanges(store, slot)};
}

// The change's result, with where the record stands unless the list was read again.
ChangeResult PlacedAt(ChangeResult result, size_t at) {
    if (result.outcome != SaveOutcome::Dropped) {
        result.index = at;
    }
    return result;
}

// Puts the record at position `at` of the list when its date fits there, the change then
// naming its neighbours of the same date; else where a new record of its date goes. Its
// position.
template <typename Record>
size_t Place(DataStore& store, ListSlot<Record> slot, const Record& record, std::optional<size_t> at,
             PendingChange<Record>& change) {
    const std::vector<Record>& list = slot.list;
    const int32_t ymd = RecordYmd(record);
    const bool fits = at && *at <= list.size() && (*at == 0 || RecordYmd(list[*at - 1]) >= ymd) &&
                      (*at == list.size() || RecordYmd(list[*at]) <= ymd);
    if (!fits) {
        return slot.insertSorted(store.ledger, record);
    }
    change.inPlace = true;
    change.above = *at > 0 && RecordYmd(list[*at - 1]) == ymd ? list[*at - 1].rowId : 0;
    change.below = *at < list.size() && RecordYmd(list[*at]) == ymd ? list[*at].rowId : 0;
    slot.list.insert(slot.list.begin() + static_cast<std::ptrdiff_t>(*at), record);
    return *at;
}

// A neighbour with no row yet known (a list not loaded from the file) cannot bound an id.
template <typename Record> bool NeighboursKnown(const PendingChange<Record>& c, const std::vector<Record>& list, size_t at) {
    if (!c.inPlace) {
        return true;
    }
    const bool aboveKnown = c.above != 0 || at == 0 || RecordYmd(list[at - 1]) != RecordYmd(list[at]);
    const bool belowKnown =
        c.below != 0 || at + 1 >= list.size() || RecordYmd(list[at + 1]) != RecordYmd(list[at]);
    return aboveKnown && belowKnown;
}

template <typename Record>
ChangeResult Register(DataStore& store, ListSlot<Record> slot, Record record, std::optional<size_t> at = {}) {
    PendingChange<Record> change{.kind = PendingChange<Record>::Kind::Insert};
    change.formerRowId = record.rowId;
    // An id no row has (below 0) until the row is written, so that the changes after it can name
    // the record.
    record.rowId = --store.provisionalRowId;
    const size_t placed = Place(store, slot, record, at, change);
    change.values = slot.list[placed];
    const bool known = NeighboursKnown(change, slot.list, placed);
    return PlacedAt(SaveChange(store, slot, known, std::move(change)), placed);
}

template <typename Record>
ChangeResult Update(DataStore& store, ListSlot<Record> slot, size_t index, Record record,
                    std::optional<size_t> at = {}) {
    if (index >= slot.list.size()) {
        return {SaveOutcome::Failed};
    }
    const Record loaded = slot.list[index];
    PendingChange<Record> change{.kind = PendingChange<Record>::Kind::Update, .loaded = loaded};
    change.formerRowId = record.rowId;
    record.rowId = loaded.rowId;
    slot.list.erase(slot.list.begin() + static_cast<std::ptrdiff_t>(index));
    const size_t placed = Place(store, slot, record, at, change);
    change.values = slot.list[placed];
    const bool known = loaded.rowId != 0 && NeighboursKnown(change, slot.list, placed);
    return PlacedAt(SaveChange(store, slot, known, std::move(change)), placed);
}

template <typename Record> ChangeResult Delete(DataStore& store, ListSlot<Record> slot, size_t index) {
    if (index >= slot.list.size()) {
        return {SaveOutcome::Failed};
    }
    const Record loaded = slot.list[index];
    slot.list.erase(slot.list.begin() + static_cast<std::ptrdiff_t>(index));
    return SaveChange(store, slot, loaded.rowId != 0,
                      {.kind = PendingChange<Record>::Kind::Delete, .loaded = loaded});
}

template <typename Record> bool SaveWhatWaits(DataStore& store, ListSlot<Record> slot) {
    if (slot.pending) {
        return SaveWhole(store, slot);
    }
    WriteChanges(store, slot);
    return slot.changes.empty();
}

// Lines that do not add up to the snapshot are no breakdown of it: the file never gets them.
AssetRecord WithCountingBreakdown(AssetRecord record) {
    if (!record.breakdown.empty() && !IsBreakdownOf(record.breakdown, record.amount)) {
        record.breakdown.clear();
    }
    return record;
}

} // namespace

bool AssetsPending(const DataStore& store) {
    return store.assetsPending || !store.assetChanges.empty();
}

bool IncomesPending(const DataStore& store) {
    return store.incomesPending || !store.incomeChanges.empty();
}

void ListsWrittenWhole(DataStore& store) {
    store.assetsPending = false;
    store.incomesPending = false;
    store.assetChanges.clear();
    store.incomeChanges.clear();
}

bool SaveAssets(DataStore& store) {
    return SaveWhole(store, Assets(store));
}

bool SaveIncomes(DataStore& store) {
    return SaveWhole(store, Incomes(store));
}

bool SavePending(DataStore& store) {
    const bool assets = SaveWhatWaits(store, Assets(store));
    const bool incomes = SaveWhatWaits(store, Incomes(store));
    return assets && incomes;
}

ChangeResult RegisterAsset(DataStore& store, const AssetRecord& record) {
    return Register(store, Assets(store), WithCountingBreakdown(record));
}

ChangeResult UpdateAsset(DataStore& store, size_t index, const AssetRecord& record) {
    return Update(store, Assets(store), index, WithCountingBreakdown(record));
}

ChangeResult DeleteAsset(DataStore& store, size_t index) {
    return Delete(store, Assets(store), index);
}

ChangeResult RegisterIncome(DataStore& store, const IncomeRecord& record) {
    return Register(store, Incomes(store), record);
}

ChangeResult UpdateIncome(DataStore& store, size_t index, const IncomeRecord& record) {
    return Update(store, Incomes(store), index, record);
}

ChangeResult DeleteIncome(DataStore& store, size_t index) {
    return Delete(store, Incomes(store), index);
}

ChangeResult ReinsertAsset(DataStore& store, size_t at, const AssetRecord& record) {
    return Register(store, Assets(store), record, at);
}

ChangeResult RevertAsset(DataStore& store, size_t index, size_t at, const AssetRecord& record) {
    return Update(store, Assets(store), index, record, at);
}

ChangeResult ReinsertIncome(DataStore& store, size_t at, const IncomeRecord& record) {
    return Register(store, Incomes(store), record, at);
}

ChangeResult RevertIncome(DataStore& store, size_t index, size_t at, const IncomeRecord& record) {
    return Update(store, Incomes(store), index, record, at);
}

} // namespace kinvarlet
