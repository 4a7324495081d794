#pragma once

#include "analytics/AmountText.h"
#include "analytics/MonthSummary.h"
#include "store/Ledger.h"

#include <array>
#include <cstdint>
#include <string>

namespace kinvarlet {

// One tile of the spending card: a small caption over a bold value.
struct MetricTile {
    std::u16string caption;
    std::u16string value;
    Tone valueTone;

    friend bool operator==(const MetricTile&, const MetricTile&) = default;
};

// This month's spending estimate as the dashboard shows it.
struct SpendingCard {
    MonthSummary summary;            // the month's figures, cut off at the newest snapshot
    std::u16string title;            // with "〜MM/DD 時点" when the month is counted only to a date
    std::array<MetricTile, 3> tiles; // income, asset change, spending
    std::u16string note;             // how the figure comes about, or why there is none

    friend bool operator==(const SpendingCard&, const SpendingCard&) = default;
};

// The card for today's month, from the lists alone; the dashboard computes it on every paint so it
// follows the data and the date without being stored.
SpendingCard ComputeSpendingCard(const Ledger& ledger, int32_t todayYear, int32_t todayMonth);

// How the card's figures came about (the month's income, the totals at its edges and where they were
// read from), as the spending chart's bars explain theirs; the tiles' tooltip.
std::u16string ExplainSpendingCard(const Ledger& ledger, int32_t todayYear, int32_t todayMonth);

} // namespace kinvarlet
