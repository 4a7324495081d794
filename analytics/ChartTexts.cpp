/*
 * Builds the tooltip of a chart point and the spoken summaries of whole charts. Both summaries
 * start with the period, then give the range from oldest to newest and a closing count, or a fixed
 * sentence when there is nothing to report.
 */
#include "analytics/ChartTexts.h"

#include "analytics/AmountText.h"
#include "analytics/AsciiText.h"
#include "analytics/Calendar.h"
#include "store/Records.h"

namespace kinvarlet {

namespace {

std::u16string Count(size_t n) {
    return FormatAscii("%zu", n);
}

} // namespace

std::u16string FormatSnapshotTip(int64_t jdn, int64_t amount) {
    const CivilDate date = DateOfJulianDay(jdn);
    return FormatSlashDate(date.year, date.month, date.day) + u" " + FormatYenSigned(amount);
}

std::u16string FormatYearMonth(int32_t year, int32_t month) {
    return FormatAscii("%d", year) + u"年" + FormatAscii("%d", month) + u"月";
}

std::u16string FormatSnapshotSummary(std::u16string_view period, const std::optional<SnapshotSpan>& span) {
    std::u16string text = std::u16string(period) + u": ";
    if (!span || span->count == 0) {
        return text + u"データがありません";
    }
    if (span->count > 1) {
        text += FormatSnapshotTip(span->firstJdn, span->firstAmount) + u" から " +
                FormatSnapshotTip(span->lastJdn, span->lastAmount) + u" まで";
    } else {
        // A lone snapshot is read from the last fields, so they must be filled even when count is
        // 1.
        text += FormatSnapshotTip(span->lastJdn, span->lastAmount);
    }
    return text + u"、入力 " + Count(span->count) + u"件";
}

std::u16string FormatMonthSummary(std::u16string_view period, size_t months, const std::optional<MonthSpan>& span) {
    std::u16string text = std::u16string(period) + u"、" + Count(months) + u"か月: ";
    // An absent span and one without valued months read the same; months is still stated, since it
    // is the length of the period.
    if (!span || span->valued == 0) {
        return text + u"データが不足しています";
    }
    // With a single valued month only the first fields are read, the reverse of
    // FormatSnapshotSummary.
    text += FormatYearMonth(span->firstYear, span->firstMonth) + u" " + span->firstValue;
    if (span->valued > 1) {
        text += u" から " + FormatYearMonth(span->lastYear, span->lastMonth) + u" " + span->lastValue + u" まで";
    }
    return text + u"、値のある月 " + Count(span->valued) + u"か月";
}

} // namespace kinvarlet
