#pragma once

// Random ledgers for comparing the fast figures with the literal ones: household-sized or extreme
// amounts, recent or odd dates, newest first as the program keeps them or in a legacy file's order.

#include "store/Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace kinvarlet {

enum class Amounts { Household, Huge };
enum class Dates { Recent, Odd }; // Odd: day 0 to 32, month 0 to 13, years around zero

struct LedgerShape {
    const char* name;
    uint32_t seed;
    int maxAssets;
    int maxIncomes;
    bool newestFirst; // kept as the program keeps it, or in the order of a legacy file
    Amounts amounts;
    Dates dates;
};

// The case's name in test listings instead of a dump of its bytes.
inline void PrintTo(const LedgerShape& c, std::ostream* os) {
    *os << c.name;
}

class Generator {
public:
    explicit Generator(const LedgerShape& shape) : shape_(shape), rng_(shape.seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    int64_t Amount() {
        if (shape_.amounts == Amounts::Huge && Int(0, 2) == 0) {
            const int64_t extremes[] = {INT64_MAX,     INT64_MIN,     INT64_MAX - 1,
                                        INT64_MIN + 1, INT64_MAX / 2, INT64_MIN / 2};
            return extremes[Int(0, 5)];
        }
        return std::uniform_int_distribution<int64_t>(-2000000, 100000000)(rng_);
    }

    // A date, often one already used, so that days are shared.
    void Date(int32_t& y, int32_t& m, int32_t& d) {
        if (!used_.empty() && Int(0, 3) == 0) {
            const auto& u = used_[Int(0, static_cast<int>(used_.size()) - 1)];
            y = u[0];
            m = u[1];
            d = u[2];
            return;
        }
        if (shape_.dates == Dates::Recent) {
            y = Int(2022, 2024);
            m = Int(1, 12);
            d = Int(1, 31); // 31 April and 30 February alias the next month's first days
        } else {
            y = Int(-1, 1);
            m = Int(0, 13);
            d = Int(0, 32);
        }
        used_.push_back({y, m, d});
    }

    std::vector<AssetRecord> Assets() {
        std::vector<AssetRecord> list(Int(0, shape_.maxAssets));
        for (AssetRecord& r : list) {
            Date(r.year, r.month, r.day);
            r.amount = Amount();
        }
        return Arrange(list);
    }

    std::vector<IncomeRecord> Incomes() {
        std::vector<IncomeRecord> list(Int(0, shape_.maxIncomes));
        for (IncomeRecord& r : list) {
            Date(r.year, r.month, r.day);
            r.amount = Amount();
            r.category = Int(0, 2);
        }
        return Arrange(list);
    }

    int32_t AnyYmd() {
        int32_t y, m, d;
        Date(y, m, d);
        return PackYmd(y, m, d);
    }

private:
    template <typename Record> std::vector<Record> Arrange(std::vector<Record> list) {
        if (shape_.newestFirst) {
            std::stable_sort(list.begin(), list.end(),
                             [](const Record& a, const Record& b) { return RecordYmd(a) > RecordYmd(b); });
        }
        return list;
    }

    LedgerShape shape_;
    std::mt19937 rng_;
    std::vector<std::array<int32_t, 3>> used_;
};

// Every shape the comparisons run over: empty, one-sided, household ledgers, a legacy order,
// extreme amounts and odd dates.
inline std::vector<LedgerShape> GeneratedLedgerShapes() {
    std::vector<LedgerShape> shapes = {
        {"empty", 1, 0, 0, true, Amounts::Household, Dates::Recent},
        {"incomes only", 2, 0, 60, true, Amounts::Household, Dates::Recent},
        {"snapshots only", 3, 40, 0, true, Amounts::Household, Dates::Recent},
        {"one snapshot", 4, 1, 20, true, Amounts::Household, Dates::Recent},
    };
    for (uint32_t seed = 10; seed < 30; ++seed) {
        shapes.push_back({"household", seed, 60, 120, true, Amounts::Household, Dates::Recent});
    }
    for (uint32_t seed = 30; seed < 36; ++seed) {
        shapes.push_back({"legacy order", seed, 60, 120, false, Amounts::Household, Dates::Recent});
    }
    for (uint32_t seed = 40; seed < 46; ++seed) {
        shapes.push_back({"huge amounts", seed, 40, 80, seed % 2 == 0, Amounts::Huge, Dates::Recent});
    }
    for (uint32_t seed = 50; seed < 56; ++seed) {
        shapes.push_back({"odd dates", seed, 40, 80, seed % 2 == 0, Amounts::Household, Dates::Odd});
    }
    return shapes;
}

// The case's name in test listings.
inline std::string LedgerShapeName(const ::testing::TestParamInfo<LedgerShape>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + "_" + std::to_string(info.param.seed);
}

} // namespace kinvarlet
