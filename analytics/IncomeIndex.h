#pragma once

#include "analytics/Wrapping.h"
#include "store/Records.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kinvarlet {

// The incomes of one month, summed modulo 2^64: dated from day 1 to its last day, and from day 1
// to its end day (0 when that precedes day 1).
struct IncomeSums {
    int64_t toLast = 0;
    int64_t toEnd = 0;
};

// Incomes sorted by date with running sums, so the sum over any range of dates is two binary
// searches. The sums wrap modulo 2^64 like a plain loop's would, and a difference of two wrapped
// prefixes is exactly the loop's sum over the range.
class IncomeIndex {
public:
    // Of every income, or of those shown in one category (ShownCategory) when one is given.
    explicit IncomeIndex(const std::vector<IncomeRecord>& incomes, std::optional<int32_t> category = std::nullopt) {
        std::vector<std::pair<int32_t, int64_t>> dated;
        dated.reserve(incomes.size());
        for (const IncomeRecord& r : incomes) {
            if (category && ShownCategory(r.category) != *category) {
                continue;
            }
            dated.emplace_back(RecordYmd(r), r.amount);
        }
        const auto byDate = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (std::is_sorted(dated.rbegin(), dated.rend(), byDate)) {
            std::reverse(dated.begin(), dated.end()); // newest first, as the list is kept
        } else {
            std::sort(dated.begin(), dated.end(), byDate); // order within a day does not matter
        }
        ymds_.reserve(dated.size());
        prefix_.reserve(dated.size() + 1);
        prefix_.push_back(0);
        for (const auto& [ymd, amount] : dated) {
            ymds_.push_back(ymd);
            prefix_.push_back(Wrapping::Add64(prefix_.back(), amount));
        }
    }

    IncomeSums operator()(int32_t from, int32_t last, int32_t end) const {
        return {Sum(from, last), Sum(from, end)};
    }

private:
    int64_t Sum(int32_t from, int32_t to) const {
        if (from > to) {
            return 0;
        }
        const auto lo = std::lower_bound(ymds_.begin(), ymds_.end(), from) - ymds_.begin();
        const auto hi = std::upper_bound(ymds_.begin(), ymds_.end(), to) - ymds_.begin();
        return Wrapping::Sub64(prefix_[hi], prefix_[lo]);
    }

    std::vector<int32_t> ymds_;
    std::vector<int64_t> prefix_;
};

} // namespace kinvarlet
