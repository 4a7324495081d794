#pragma once

// The large ledger every benchmark measures against: snapshots and incomes on random days of
// the years 2000-2099, kept newest first as the program keeps its lists.

#include "store/Ledger.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace kinvarlet {

Ledger MakeBenchLedger(size_t snapshots, size_t incomes);

// 20,000 snapshots and 100,000 incomes over 100 years (built once).
const Ledger& LargeBenchLedger();
// A tenth of that, to show how the cost grows with the data.
const Ledger& TenthBenchLedger();

// A fresh temporary folder for the files a benchmark writes, removed with the object. Path() is
// empty when no folder could be made.
class BenchTempDir {
public:
    BenchTempDir();
    ~BenchTempDir();
    BenchTempDir(const BenchTempDir&) = delete;
    BenchTempDir& operator=(const BenchTempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    // The UTF-16 path of a file in the folder, as the store takes paths.
    std::u16string File(const char* name) const;

private:
    std::filesystem::path path_;
};

} // namespace kinvarlet
