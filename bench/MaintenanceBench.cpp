// The settings panel's backup and restore of a whole database, over the large ledger and a tenth
// of it: both are single synchronous steps the user waits for.
#include "BenchData.h"

#include "store/Backup.h"
#include "store/DataStore.h"
#include "store/Restore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace kinvarlet {

namespace {

const Ledger& LedgerFor(const benchmark::State& state) {
    return state.range(0) == 0 ? LargeBenchLedger() : TenthBenchLedger();
}

// A store open on a file in the folder, holding the ledger in its lists and its tables.
bool OpenWith(DataStore& store, const BenchTempDir& folder, const Ledger& ledger) {
    store.paths.DatabasePath = folder.File("kinvarlet.db");
    store.ledger = ledger;
    return OpenDatabase(store.db, store.paths.DatabasePath) && SaveAssets(store) && SaveIncomes(store);
}

void BM_BackupData(benchmark::State& state) {
    BenchTempDir folder;
    DataStore store;
    if (!OpenWith(store, folder, LedgerFor(state))) {
        state.SkipWithError("setup failed");
        return;
    }
    const std::u16string target = folder.File("backup.db");
    for (auto _ : state) {
        if (!BackupData(store, target)) {
            state.SkipWithError("backup failed");
            break;
        }
    }
    state.SetLabel(std::to_string(store.ledger.AssetList.size()) + " snapshots, " +
                   std::to_string(store.ledger.IncomeList.size()) + " incomes");
}
BENCHMARK(BM_BackupData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RestoreFromDatabaseFile(benchmark::State& state) {
    BenchTempDir folder;
    DataStore store;
    const std::u16string backup = folder.File("backup.db");
    if (!OpenWith(store, folder, LedgerFor(state)) || !BackupData(store, backup)) {
        state.SkipWithError("setup failed");
        return;
    }
    for (auto _ : state) {
        if (!RestoreFromDatabaseFile(store, backup)) {
            state.SkipWithError("restore failed");
            break;
        }
    }
    state.SetLabel(std::to_string(store.ledger.AssetList.size()) + " snapshots, " +
                   std::to_string(store.ledger.IncomeList.size()) + " incomes");
}
BENCHMARK(BM_RestoreFromDatabaseFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kinvarlet
