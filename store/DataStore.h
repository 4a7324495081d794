#pragma once

#include "store/Database.h"
#include "store/DatabaseLock.h"
#include "store/Ledger.h"
#include "store/StoragePaths.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kinvarlet {

// A change of one record that the file does not hold yet, kept in order until a save writes it.
template <typename Record> struct PendingChange {
    enum class Kind { Insert, Update, Delete };
    Kind kind = Kind::Insert;
    Record loaded{}; // update, delete: the record as the list had it, its row id included
    Record values{}; // insert, update: what is written; a new record's row id is below 0 until then
    // A record put back where it stood (a change undone) goes between the rows of its neighbours of
    // the same date (their row ids, 0 for none) rather than in front of its date, under the row id
    // it had there when that is free.
    bool inPlace = false;
    int64_t above = 0;
    int64_t below = 0;
    int64_t formerRowId = 0;
};

// Everything the program keeps: the lists, where they live, the open connection and the lock that
// keeps other copies of the program off the file. One instance is owned by the application and
// handed to the panels by reference.
struct DataStore {
    Ledger ledger;
    StoragePaths paths;
    DatabaseHandle db;
    // A list whose last whole write failed: the file does not hold it, and the next save of that
    // list, or the shutdown, writes its whole table.
    bool assetsPending = false;
    bool incomesPending = false;
    // The changes of single records whose saves failed, in order: the next save of that list, or
    // the shutdown, writes them one by one, so rows the program never loaded are never touched.
    std::vector<PendingChange<AssetRecord>> assetChanges;
    std::vector<PendingChange<IncomeRecord>> incomeChanges;
    // The last provisional row id given to a new record whose row is not written yet.
    int64_t provisionalRowId = 0;
    DatabaseLock lock;
};

// Whether the file lacks something of the list: a whole write or single changes.
bool AssetsPending(const DataStore& store);
bool IncomesPending(const DataStore& store);

// The file now holds the lists whole (a reset, a restore, a move wrote or replaced them): nothing
// of them is pending any more.
void ListsWrittenWhole(DataStore& store);

// Writes the whole list to its table (rows that did not change are kept as they are), as the
// commands that replace a list do; the list is pending afterwards exactly when this fails.
bool SaveAssets(DataStore& store);
bool SaveIncomes(DataStore& store);

// Writes whatever a failed save left pending. True when nothing is pending any more: at once,
// writing nothing, when every change was saved.
bool SavePending(DataStore& store);

// How a change of one record went.
enum class SaveOutcome {
    Saved,   // the file holds the list
    Failed,  // not written: the change stays in the list and is written by a later save
    Dropped, // the change's row is no longer what was loaded (another writer changed it): the
             // change was not applied to any row and is gone, and the list was read again from
             // the file (with any changes still pending applied to it)
};

// The outcome of one change; true when it was saved.
struct ChangeResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    // Where the registered, updated or restored record stands in the list now; nothing after a
    // delete, a refused change or a dropped one.
    std::optional<size_t> index{};
    explicit operator bool() const { return outcome == SaveOutcome::Saved; }
};

// One change of a list, made in the list and written to the file as that one row, in a
// transaction of its own: the record inserted newest first among its date, the record at index
// replaced by one placed as a new one would be, or the record at index removed. An index outside
// the list changes nothing and fails. Changes left pending by failed saves are written first, in
// order; a list that is pending whole is written whole instead. An update or a delete touches its
// row only while the row holds what was loaded. A snapshot's breakdown is written with its row, in
// the same transaction; lines that do not add up to its amount are dropped first.
ChangeResult RegisterAsset(DataStore& store, const AssetRecord& record);
ChangeResult UpdateAsset(DataStore& store, size_t index, const AssetRecord& record);
ChangeResult DeleteAsset(DataStore& store, size_t index);
ChangeResult RegisterIncome(DataStore& store, const IncomeRecord& record);
ChangeResult UpdateIncome(DataStore& store, size_t index, const IncomeRecord& record);
ChangeResult DeleteIncome(DataStore& store, size_t index);

// A change taken back, as one row too: the record deleted from position `at` goes back there,
// or the record at index gets back the values it had at position `at` (positions of the list as
// it is without the record). Among the records of its date it keeps its place, so it gets a row
// id between theirs: the one it had when that is still free. A position that does not fit the
// record's date places it as a new record would be placed.
ChangeResult ReinsertAsset(DataStore& store, size_t at, const AssetRecord& record);
ChangeResult RevertAsset(DataStore& store, size_t index, size_t at, const AssetRecord& record);
ChangeResult ReinsertIncome(DataStore& store, size_t at, const IncomeRecord& record);
ChangeResult RevertIncome(DataStore& store, size_t index, size_t at, const IncomeRecord& record);

} // namespace kinvarlet
