/*
 * Turns monthly estimates into CSV rows: the file writer asks for each row by index, and the row
 * builder joins the month, its incomes and its asset figures in the header's column order.
 */
#include "analytics/MonthlyCsv.h"

#include "analytics/AsciiText.h"
#include "store/CsvExport.h"

namespace kinvarlet {

namespace {

std::u16string Number(int64_t value) {
    // The cast matches %lld, since int64_t may be a different type from long long.
    return FormatAscii("%lld", static_cast<long long>(value));
}

} // namespace

std::u16string MonthlyCsvLine(const MonthFigures& month) {
    const MonthSummary& s = month.summary;
    std::u16string line = FormatAscii("%04d/%02d", s.year, s.month);
    for (const int64_t amount : month.ShownIncome()) {
        line += u',' + Number(amount);
    }
    line += u',' + Number(month.ShownIncomeTotal());
    if (!s.isComputable) {
        // Each comma opens one empty field, so the row keeps as many columns as a computable
        // month's.
        return line + u",,,,";
    }
    // This order must match the last four names in MonthlyCsvHeader.
    for (const int64_t value : {s.assetsAtStart, s.assetsAtEnd, s.assetChange, s.spending}) {
        line += u',' + Number(value);
    }
    return line;
}

std::u16string MonthlyCsvName(const LocalTime& now) {
    return u"monthly_estimates_" + FileTimeStamp(now, false) + u".csv";
}

bool WriteMonthlyCsv(const std::filesystem::path& path, const MonthlyEstimates& estimates) {
    return WriteCsvFile(path, MonthlyCsvHeader, estimates.months.size(),
                        [&estimates](size_t i) { return MonthlyCsvLine(estimates.months[i]); });
}

} // namespace kinvarlet
