#pragma once

#include "store/DataStore.h"
#include "store/Records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What an entry form holds: a record of either list. category means something for incomes only
// and stays 0 for snapshots.
struct EntryValues {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int64_t amount = 0;
    int32_t category = 0;
    Memo memo;

    friend bool operator==(const EntryValues&, const EntryValues&) = default;
};

EntryValues ToEntryValues(const AssetRecord& record);
EntryValues ToEntryValues(const IncomeRecord& record);
void FromEntryValues(const EntryValues& values, AssetRecord& record);
void FromEntryValues(const EntryValues& values, IncomeRecord& record);

// The one list of the Ledger an entry panel changes. Each change is made in the list and written
// to the database file at once; it returns whether the file holds it (when not, the change stays
// in the list and the next save that succeeds writes it).
class EntryList {
public:
    virtual ~EntryList() = default;
    virtual size_t Count() const = 0;
    // i < Count().
    virtual EntryValues At(size_t i) const = 0;
    // A new record in front of every record of the same date or older.
    virtual bool Register(const EntryValues& values) = 0;
    // Record i replaced, the new values placed as a new record would be.
    virtual bool Update(size_t i, const EntryValues& values) = 0;
    // Record i removed.
    virtual bool Delete(size_t i) = 0;
};

// How one list of the Ledger is reached and changed.
template <typename Record> struct LedgerBinding {
    std::vector<Record> Ledger::*list = nullptr;
    bool (*registerRecord)(DataStore&, const Record&) = nullptr;
    bool (*update)(DataStore&, size_t, const Record&) = nullptr;
    bool (*remove)(DataStore&, size_t) = nullptr;
};

template <typename Record> class LedgerEntryList final : public EntryList {
public:
    LedgerEntryList(DataStore& store, LedgerBinding<Record> binding) : store_(store), binding_(binding) {}

    size_t Count() const override { return List().size(); }
    EntryValues At(size_t i) const override { return ToEntryValues(List()[i]); }
    bool Register(const EntryValues& values) override {
        return binding_.registerRecord(store_, ToRecord(values));
    }
    // An index outside the list changes nothing.
    bool Update(size_t i, const EntryValues& values) override {
        return i < Count() && binding_.update(store_, i, ToRecord(values));
    }
    bool Delete(size_t i) override { return i < Count() && binding_.remove(store_, i); }

private:
    std::vector<Record>& List() const { return store_.ledger.*binding_.list; }
    static Record ToRecord(const EntryValues& values) {
        Record record;
        FromEntryValues(values, record);
        return record;
    }

    DataStore& store_;
    LedgerBinding<Record> binding_;
};
