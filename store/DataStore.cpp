#include "store/DataStore.h"

#include "store/TableWrites.h"

#include <iterator>
#include <optional>

namespace kinvarlet {

namespace {

// One list of the store with what its saves need.
template <typename Record> struct ListSlot {
    std::vector<Record>& list;
    bool& pending;
    size_t (*insertSorted)(Ledger&, const Record&);
};

ListSlot<AssetRecord> Assets(DataStore& store) {
    return {store.ledger.AssetList, store.assetsPending, &InsertAssetSorted};
}

ListSlot<IncomeRecord> Incomes(DataStore& store) {
    return {store.ledger.IncomeList, store.incomesPending, &InsertIncomeSorted};
}

template <typename Record> bool SaveWhole(DataStore& store, ListSlot<Record> slot) {
    slot.pending = !WriteWholeTable(store.db, slot.list);
    return !slot.pending;
}

// After a change made in the list: the one row written, or the whole table when the list was
// already pending (the retry) or the record has no row to write over.
template <typename Record, typename WriteRow>
bool SaveChange(DataStore& store, ListSlot<Record> slot, bool rowKnown, WriteRow writeRow) {
    if (slot.pending || !rowKnown) {
        return SaveWhole(store, slot);
    }
    slot.pending = !writeRow();
    return !slot.pending;
}

template <typename Record> bool Register(DataStore& store, ListSlot<Record> slot, Record record) {
    record.rowId = 0;
    Record& placed = slot.list[slot.insertSorted(store.ledger, record)];
    return SaveChange(store, slot, true, [&] {
        const std::optional<int64_t> id = InsertRow(store.db, placed);
        placed.rowId = id.value_or(0);
        return id.has_value();
    });
}

template <typename Record> bool Update(DataStore& store, ListSlot<Record> slot, size_t index, Record record) {
    if (index >= slot.list.size()) {
        return false;
    }
    record.rowId = slot.list[index].rowId;
    slot.list.erase(slot.list.begin() + static_cast<std::ptrdiff_t>(index));
    Record& placed = slot.list[slot.insertSorted(store.ledger, record)];
    return SaveChange(store, slot, record.rowId != 0, [&] {
        // On failure the record keeps its old id: the row that still holds its old values.
        const std::optional<int64_t> id = UpdateRow(store.db, placed);
        placed.rowId = id.value_or(placed.rowId);
        return id.has_value();
    });
}

template <typename Record> bool Delete(DataStore& store, ListSlot<Record> slot, size_t index) {
    if (index >= slot.list.size()) {
        return false;
    }
    const int64_t rowId = slot.list[index].rowId;
    slot.list.erase(slot.list.begin() + static_cast<std::ptrdiff_t>(index));
    return SaveChange(store, slot, rowId != 0, [&] { return DeleteRow<Record>(store.db, rowId); });
}

} // namespace

bool SaveAssets(DataStore& store) {
    return SaveWhole(store, Assets(store));
}

bool SaveIncomes(DataStore& store) {
    return SaveWhole(store, Incomes(store));
}

bool SavePending(DataStore& store) {
    const bool assets = !store.assetsPending || SaveAssets(store);
    const bool incomes = !store.incomesPending || SaveIncomes(store);
    return assets && incomes;
}

bool RegisterAsset(DataStore& store, const AssetRecord& record) {
    return Register(store, Assets(store), record);
}

bool UpdateAsset(DataStore& store, size_t index, const AssetRecord& record) {
    return Update(store, Assets(store), index, record);
}

bool DeleteAsset(DataStore& store, size_t index) {
    return Delete(store, Assets(store), index);
}

bool RegisterIncome(DataStore& store, const IncomeRecord& record) {
    return Register(store, Incomes(store), record);
}

bool UpdateIncome(DataStore& store, size_t index, const IncomeRecord& record) {
    return Update(store, Incomes(store), index, record);
}

bool DeleteIncome(DataStore& store, size_t index) {
    return Delete(store, Incomes(store), index);
}

} // namespace kinvarlet
