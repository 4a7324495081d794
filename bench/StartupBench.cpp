// The start-up open over the large ledger and a tenth of it: the integrity check, the schema and
// both loads in one transaction, which the user waits for before the window appears.
#include "BenchData.h"

#include "store/Startup.h"
#include "store/TableWrites.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kinvarlet {

namespace {

const Ledger& LedgerFor(const benchmark::State& state) {
    return state.range(0) == 0 ? LargeBenchLedger() : TenthBenchLedger();
}

// A database file in the folder holding the ledger, as an earlier run left it.
bool WriteDatabase(const BenchTempDir& folder, const Ledger& ledger, std::u16string& path) {
    path = folder.File("kinvarlet.db");
    DatabaseHandle db;
    Ledger written = ledger; // the row ids go with the copy
    return OpenDatabase(db, path) && WriteWholeTable(db, written.AssetList) &&
           WriteWholeTable(db, written.IncomeList);
}

void BM_OpenStartupDatabase(benchmark::State& state) {
    BenchTempDir folder;
    std::u16string path;
    if (!WriteDatabase(folder, LedgerFor(state), path)) {
        state.SkipWithError("setup failed");
        return;
    }
    for (auto _ : state) {
        DataStore store;
        store.paths.DatabasePath = path;
        if (!OpenStartupDatabase(store)) {
            state.SkipWithError("start-up failed");
            break;
        }
        benchmark::DoNotOptimize(store.ledger.AssetList.data());
    }
    state.SetLabel(std::to_string(LedgerFor(state).AssetList.size()) + " snapshots, " +
                   std::to_string(LedgerFor(state).IncomeList.size()) + " incomes");
}
BENCHMARK(BM_OpenStartupDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The integrity check alone, the part of the start-up the damaged-file rule adds.
void BM_QuickCheck(benchmark::State& state) {
    BenchTempDir folder;
    std::u16string path;
    DatabaseHandle db;
    if (!WriteDatabase(folder, LedgerFor(state), path) || !OpenDatabase(db, path)) {
        state.SkipWithError("setup failed");
        return;
    }
    for (auto _ : state) {
        if (!PassesQuickCheck(db)) {
            state.SkipWithError("check failed");
            break;
        }
    }
}
BENCHMARK(BM_QuickCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

} // namespace kinvarlet
