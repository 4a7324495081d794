/*
 * Fills the three summary cards from the ledger and words the comparison behind the change card.
 * The first two cards depend only on the two newest snapshots, so the asset list must be newest
 * first. The income card is filled by a function of its own, which the full refresh calls last and
 * which can also run alone. Every path sets all texts and tones of the cards it covers, leaving
 * nothing over from an earlier refresh.
 */
#include "panels/dashboard/SummaryCards.h"

#include "analytics/AsciiText.h"
#include "analytics/Calendar.h"
#include "analytics/Wrapping.h"
#include "store/Records.h"

namespace kinvarlet {

namespace {

const std::u16string NoValue(1, AmountSymbol::NoValue);

} // namespace

void RefreshSummaryCards(SummaryCards& cards, const Ledger& ledger, int32_t todayYear, int32_t todayMonth) {
    const std::vector<AssetRecord>& assets = ledger.AssetList;
    CardText& total = cards[0];
    CardText& change = cards[1];
    total.title = u"現在の総資産";
    change.title = u"前回比";
    if (assets.empty()) {
        total.value = NoValue;
        total.sub = u"データなし";
        change.value = NoValue;
        change.sub = NoValue;
        total.valueTone = total.subTone = Tone::Secondary;
        change.valueTone = change.subTone = Tone::Secondary;
    } else {
        const AssetRecord& newest = assets[0];
        total.value = FormatYen(newest.amount);
        total.sub = u"最終入力：" + FormatSlashDate(newest.year, newest.month, newest.day);
        total.valueTone = Tone::Primary;
        total.subTone = Tone::Secondary;
        // A single snapshot gives a total but nothing to compare it with, so just the change card
        // falls back to the placeholder.
        if (assets.size() == 1) {
            change.value = NoValue;
            change.sub = NoValue;
            change.valueTone = change.subTone = Tone::Secondary;
        } else {
            const int64_t previous = assets[1].amount;
            change.value = FormatChangeText(ChangeTextKind::DashboardValue, newest.amount, previous);
            change.sub = FormatChangeText(ChangeTextKind::DashboardPercent, newest.amount, previous);
            // The value line always starts with an arrow here: no change reads as a rise of ￥0.
            change.valueTone = change.subTone =
                ChangeTextTone(change.value).value_or(Tone::Primary);
        }
    }
    // Outside both branches: income is shown even when there are no snapshots.
    RefreshIncomeCard(cards, ledger.IncomeList, todayYear, todayMonth);
}

// Touches cards[2] alone, so the asset cards keep their contents when this is called by itself.
void RefreshIncomeCard(SummaryCards& cards, const std::vector<IncomeRecord>& incomes, int32_t todayYear,
                       int32_t todayMonth) {
    const int32_t days = DaysInMonth(todayYear, todayMonth);
    // First and last day as packed dates, both inclusive, so one integer range test per entry
    // decides whether it belongs to the sum.
    const int32_t first = PackYmd(todayYear, todayMonth, 1);
    const int32_t last = PackYmd(todayYear, todayMonth, days);
    int64_t sum = 0;
    int count = 0;
    for (const IncomeRecord& income : incomes) {
        const int32_t ymd = RecordYmd(income);
        if (ymd >= first && ymd <= last) {
            // Yen sums wrap as the monthly figures do, never undefined on absurd amounts.
            sum = Wrapping::Add64(sum, income.amount);
        }
        // The count goes by the year and month fields alone, while the sum above goes by the
        // packed date range; the two tests are independent.
        if (income.year == todayYear && income.month == todayMonth) {
            ++count;
        }
    }
    CardText& card = cards[2];
    card.title = u"今月の収入";
    card.value = FormatYen(sum);
    // Three entries in May 2024 read "2024/05 累計・3件"; with none the card shows a sum of zero and
    // 0件, not the placeholder.
    card.sub = FormatAscii("%04d/%02d", todayYear, todayMonth) + u" 累計・" + FormatAscii("%d", count) + u"件";
    card.valueTone = Tone::Primary;
    card.subTone = Tone::Secondary;
}

std::u16string ExplainChangeCard(const std::vector<AssetRecord>& assets) {
    if (assets.empty()) {
        return {};
    }
    // One snapshot gets a sentence saying there is no earlier entry, whereas an empty list gets no
    // text at all.
    if (assets.size() == 1) {
        return u"比べる前回の入力がありません";
    }
    const AssetRecord& newest = assets[0];
    const AssetRecord& older = assets[1];
    const std::u16string newestDate = FormatSlashDate(newest.year, newest.month, newest.day);
    const std::u16string olderDate = FormatSlashDate(older.year, older.month, older.day);
    // The heading line runs from the older date to the newest, the direction of the change, and
    // the two amounts follow with the newest first, each on its own line.
    return olderDate + u"（前回）から " + newestDate + u"（最新）への増減\n最新 " + newestDate + u": " +
           FormatYenSigned(newest.amount) + u"\n前回 " + olderDate + u": " + FormatYenSigned(older.amount);
}

} // namespace kinvarlet
