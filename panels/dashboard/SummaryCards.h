#pragma once

#include "analytics/AmountText.h"
#include "store/Ledger.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kinvarlet {

// The content of one summary card across the top of the dashboard.
struct CardText {
    std::u16string title;
    std::u16string value; // the large figure
    std::u16string sub;   // the small line under it
    Tone valueTone;
    Tone subTone;

    friend bool operator==(const CardText&, const CardText&) = default;
};

// Index 0 the total assets, 1 the change against the previous snapshot (前回比), 2 this month's
// income. Computed when the data change, not on every paint.
using SummaryCards = std::array<CardText, 3>;

// Cards 0 and 1 from the asset list (newest first), then card 2 as RefreshIncomeCard does, for
// the month of today's date.
void RefreshSummaryCards(SummaryCards& cards, const Ledger& ledger, int32_t todayYear, int32_t todayMonth);

// The 前回比 card's tooltip: the two snapshots it compares, so that the figure can be checked
// against the history; empty without snapshots.
std::u16string ExplainChangeCard(const std::vector<AssetRecord>& assets);

// Card 2: the income of today's month, its sum over the month's days and its number of entries.
void RefreshIncomeCard(SummaryCards& cards, const std::vector<IncomeRecord>& incomes, int32_t todayYear,
                       int32_t todayMonth);

} // namespace kinvarlet
