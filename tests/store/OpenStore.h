#pragma once

// A DataStore open on a database file in a temporary folder, holding a few records in its lists
// and its tables, as the program has it while it runs.

#include "store/DataStore.h"

#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kinvarlet {

namespace storetest {

inline std::vector<AssetRecord> HouseholdAssets() {
    return {Asset(2026, 4, 3, 3250000), Asset(2026, 2, 15, 3165000, u"給料日"), Asset(2025, 10, 2, 3080000)};
}

inline std::vector<IncomeRecord> HouseholdIncomes() {
    return {Income(2026, 4, 25, 250000, 0), Income(2026, 4, 5, 70000, 1, u"業務委託")};
}

// The names in a folder, sorted.
inline std::set<std::string> FolderNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Whether a file holds exactly these bytes; a database file is compared without printing it.
inline ::testing::AssertionResult HoldsBytes(const std::filesystem::path& file, const std::string& bytes) {
    const std::string now = ReadBytes(file);
    if (now == bytes) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << file << " changed: " << bytes.size() << " bytes before, " << now.size() << " now";
}

// Both lists as a file holds them, read through a connection of its own.
struct FileLists {
    bool ok = false;
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
};

inline FileLists ReadLists(const std::filesystem::path& file) {
    FileLists out;
    DatabaseHandle db;
    out.ok = OpenDatabase(db, U16(file)) && LoadAssets(db, out.assets) && LoadIncomes(db, out.incomes);
    return out;
}

// Writes the lists into a database file of this program at file (made if missing); false when any
// step fails.
inline bool WriteLists(const std::filesystem::path& file, const std::vector<AssetRecord>& assets,
                       const std::vector<IncomeRecord>& incomes = {}) {
    DatabaseHandle db;
    return OpenDatabase(db, U16(file)) && WriteAssets(db, assets) && WriteIncomes(db, incomes);
}

class OpenStoreTest : public ::testing::Test {
public: // the table-driven cases arrange their setups on the fixture
    void SetUp() override {
        store.paths.DatabasePath = U16(file);
        ASSERT_TRUE(OpenDatabase(store.db, store.paths.DatabasePath));
        store.ledger.AssetList = HouseholdAssets();
        store.ledger.IncomeList = HouseholdIncomes();
        ASSERT_TRUE(SaveAssets(store));
        ASSERT_TRUE(SaveIncomes(store));
    }

    // The connection still works on the same file: a save and a load go through.
    void ExpectConnectionWorks() {
        ASSERT_TRUE(store.db);
        EXPECT_EQ(std::filesystem::path(sqlite3_db_filename(store.db.get(), "main")),
                  std::filesystem::canonical(file));
        EXPECT_TRUE(SaveAssets(store));
        std::vector<AssetRecord> loaded;
        EXPECT_TRUE(LoadAssets(store.db, loaded));
    }

    TempDir dir;
    std::filesystem::path file = dir.Path() / "kinvarlet.db";
    DataStore store;
};

} // namespace storetest

} // namespace kinvarlet
