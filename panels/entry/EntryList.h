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

// The one list of the Ledger an entry panel changes, and how that list is saved.
class EntryList {
public:
    virtual ~EntryList() = default;
    virtual size_t Count() const = 0;
    // i < Count().
    virtual EntryValues At(size_t i) const = 0;
    // Removes record i; false, with nothing changed, when there is no record i.
    virtual bool Remove(size_t i) = 0;
    // Inserts in front of every record of the same date or older; returns the position taken.
    virtual size_t InsertSorted(const EntryValues& values) = 0;
    // Rewrites the list's table in the database file.
    virtual bool Save() = 0;
};

// How one list of the Ledger is reached, kept in order and saved.
template <typename Record> struct LedgerBinding {
    std::vector<Record> Ledger::*list = nullptr;
    size_t (*insertSorted)(Ledger&, const Record&) = nullptr;
    bool (*save)(DataStore&) = nullptr;
};

template <typename Record> class LedgerEntryList final : public EntryList {
public:
    LedgerEntryList(DataStore& store, LedgerBinding<Record> binding) : store_(store), binding_(binding) {}

    size_t Count() const override { return List().size(); }
    EntryValues At(size_t i) const override { return ToEntryValues(List()[i]); }
    bool Remove(size_t i) override {
        std::vector<Record>& list = List();
        if (i >= list.size()) {
            return false;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    size_t InsertSorted(const EntryValues& values) override {
        Record record;
        FromEntryValues(values, record);
        return binding_.insertSorted(store_.ledger, record);
    }
    bool Save() override { return binding_.save(store_); }

private:
    std::vector<Record>& List() const { return store_.ledger.*binding_.list; }

    DataStore& store_;
    LedgerBinding<Record> binding_;
};
