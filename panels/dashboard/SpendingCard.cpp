/*
 * Builds the spending card's texts and tones from one month summary, and separately the longer
 * explanation of the same figures. Whether the summary is computable decides everything below the
 * title: either three formatted amounts, or three placeholders with a note saying why. Both
 * functions cut the month off at the newest snapshot's date, which keeps card and explanation in
 * agreement.
 */
#include "panels/dashboard/SpendingCard.h"

#include "analytics/AsciiText.h"
#include "analytics/MonthEstimate.h"

namespace kinvarlet {

namespace {

// "%02d" of n.
std::u16string TwoDigits(int32_t n) {
    return FormatAscii("%02d", n);
}

const std::u16string NoValue(1, AmountSymbol::NoValue);

} // namespace

SpendingCard ComputeSpendingCard(const Ledger& ledger, int32_t todayYear, int32_t todayMonth) {
    SpendingCard card;
    // The summary is stored in the card itself, and s merely refers to it, so callers get the very
    // figures the texts below were made from.
    const MonthSummary& s = card.summary =
        SummarizeMonth(ledger, todayYear, todayMonth, LatestAssetYmd(ledger));

    card.title = u"今月の支出（概算）";
    // The date is taken apart from its packed form: 20240507 / 100 % 100 gives 5 and 20240507 %
    // 100 gives 7, shown as "05/07". A month that cannot be computed gets no date even when cut
    // off.
    if (s.isCutOff && s.isComputable) {
        card.title += u"　〜" + TwoDigits(s.endYmd / 100 % 100) + u"/" + TwoDigits(s.endYmd % 100) + u" 時点";
    }

    MetricTile& income = card.tiles[0];
    MetricTile& change = card.tiles[1];
    MetricTile& spending = card.tiles[2];
    income.caption = u"収入";
    change.caption = u"資産増減";
    spending.caption = u"支出（収入−資産増減）";
    if (s.isComputable) {
        // Only the income up to the cut-off: the asset change covers no more than that either.
        income.value = FormatYen(s.incomeToEnd);
        income.valueTone = Tone::Primary;
        change.value = FormatAssetChange(s.assetChange);
        change.valueTone = AssetChangeTone(s.assetChange);
        spending.value = FormatSpending(s.spending);
        spending.valueTone = SpendingTone(s.spending);
        card.note = u"※ 支出は直接入力せず、「収入 − 資産の増減」から自動算出した概算値。"
                    u"資産入力の間隔が空くほど誤差が大きくなります。";
    } else {
        income.value = NoValue;
        income.valueTone = Tone::Primary;
        change.value = NoValue;
        change.valueTone = Tone::Secondary;
        spending.value = NoValue;
        spending.valueTone = Tone::Secondary;
        card.note = u"※ 今月は資産の補間範囲外のため算出できません。資産入力を追加すると支出が出ます。";
    }
    return card;
}

std::u16string ExplainSpendingCard(const Ledger& ledger, int32_t todayYear, int32_t todayMonth) {
    return FormatMonthEstimate(
        ExplainMonth(ledger.AssetList, ledger.IncomeList, todayYear, todayMonth, LatestAssetYmd(ledger)),
        EstimateFigure::Spending);
}

} // namespace kinvarlet
