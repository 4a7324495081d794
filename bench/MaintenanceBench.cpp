// The settings panel's backup and restore of a whole database, over the large ledger and a tenth
// of it: both are single synchronous steps the user waits for.
#include "BenchData.h"

#include "store/Backup.h"
#include "store/DataStore.h"
#include "store/Restore.h"
#include "store/Utf.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kinvarlet-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            dir_ = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::u16string File(const char* name) const { return Utf8ToUtf16((dir_ / name).string()); }

private:
    std::filesystem::path dir_;
};

const Ledger& LedgerFor(const benchmark::State& state) {
    return state.range(0) == 0 ? LargeBenchLedger() : TenthBenchLedger();
}

// A store open on a file in the folder, holding the ledger in its lists and its tables.
bool OpenWith(DataStore& store, const BenchFolder& folder, const Ledger& ledger) {
    store.paths.DatabasePath = folder.File("kinvarlet.db");
    store.ledger = ledger;
    return OpenDatabase(store.db, store.paths.DatabasePath) && SaveAssets(store) && SaveIncomes(store);
}

void BM_BackupData(benchmark::State& state) {
    BenchFolder folder;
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
    BenchFolder folder;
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
