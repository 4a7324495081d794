/*
 * Builds ledgers from a fixed random seed, so repeated runs measure the same data. Records are
 * drawn first and then sorted by date. The two shared ledgers are built on first use and kept
 * until exit.
 */
#include "BenchData.h"

#include "store/Utf.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

namespace kinvarlet {

namespace {

template <typename Record> void RandomDate(std::mt19937& rng, Record& r) {
    r.year = std::uniform_int_distribution<int32_t>(2000, 2099)(rng);
    r.month = std::uniform_int_distribution<int32_t>(1, 12)(rng);
    // Stopping at 28 keeps the date valid in every month, February included.
    r.day = std::uniform_int_distribution<int32_t>(1, 28)(rng);
}

} // namespace

Ledger MakeBenchLedger(size_t snapshots, size_t incomes) {
    std::mt19937 rng(20240505);
    Ledger ledger;
    ledger.AssetList.resize(snapshots);
    for (AssetRecord& r : ledger.AssetList) {
        // The order of draws is part of the data: swapping date and amount would change the
        // ledger.
        RandomDate(rng, r);
        r.amount = std::uniform_int_distribution<int64_t>(0, 500000000)(rng);
    }
    ledger.IncomeList.resize(incomes);
    for (IncomeRecord& r : ledger.IncomeList) {
        RandomDate(rng, r);
        r.amount = std::uniform_int_distribution<int64_t>(1000, 1000000)(rng);
        r.category = std::uniform_int_distribution<int32_t>(0, 2)(rng);
    }
    const auto newestFirst = [](const auto& a, const auto& b) { return RecordYmd(a) > RecordYmd(b); };
    // Stable, so records of one day keep the order they were drawn in.
    std::stable_sort(ledger.AssetList.begin(), ledger.AssetList.end(), newestFirst);
    std::stable_sort(ledger.IncomeList.begin(), ledger.IncomeList.end(), newestFirst);
    return ledger;
}

const Ledger& LargeBenchLedger() {
    static const Ledger ledger = MakeBenchLedger(20000, 100000);
    return ledger;
}

const Ledger& TenthBenchLedger() {
    static const Ledger ledger = MakeBenchLedger(2000, 10000);
    return ledger;
}

BenchTempDir::BenchTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kinvarlet-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place; on failure path_ stays empty.
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    }
}

BenchTempDir::~BenchTempDir() {
    if (!path_.empty()) {
        // With an error_code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

std::u16string BenchTempDir::File(const char* name) const {
    return Utf8ToUtf16((path_ / name).string());
}

} // namespace kinvarlet
