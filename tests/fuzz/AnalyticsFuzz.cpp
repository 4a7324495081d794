// The analytics on small ledgers decoded from the input, with dates and amounts drawn often from
// the edges of their ranges. Invariants:
// - the knots, the latest date, interpolation and a month's figures equal the slow reference of
//   the analytics tests on every field; an exact hit on a snapshot's day returns the amount of the
//   snapshot nearest the front of the list, found;
// - a month's figures hold together: when computable, assetChange = assetsAtEnd - assetsAtStart
//   and spending = incomeToEnd - assetChange modulo 2^64, else all four are zero; no income is
//   counted to the end of a month that ends before it starts;
// - a series runs month by month from the earliest record's month (or the first month kept) to the
//   latest, holds min(span, lastMonths when > 0, MaxSeriesMonths) months, and each month equals the
//   reference's figures for it;
// - the amount texts and axis labels read back as the numbers they show, and NiceStep gives the
//   least of 1, 2, 5 x 10^k not below the raw step (INT64_MAX above 5 x 10^18).
#include "FuzzSupport.h"

#include "../analytics/LiteralReference.h"
#include "analytics/AmountText.h"
#include "analytics/AssetPoints.h"
#include "analytics/AxisLabels.h"
#include "analytics/MonthSummary.h"
#include "analytics/Wrapping.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kinvarlet {

namespace {

constexpr int32_t I32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t I32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t I64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t I64Max = std::numeric_limits<int64_t>::max();

template <typename T, size_t N> T Pick(FuzzInput& in, const T (&values)[N]) {
    return values[in.Byte() % N];
}

int32_t Year(FuzzInput& in) {
    static const int32_t edges[] = {I32Min, I32Min + 1, -4800, -1, 0, 1, 1600, 1900, 9999, 10000,
                                    214748, 214749, I32Max / 12, I32Max - 1, I32Max};
    switch (in.Byte() % 8) {
    case 0:
        return Pick(in, edges);
    case 1:
        return static_cast<int32_t>(in.U32());
    default:
        return 2020 + in.Byte() % 8;
    }
}

int32_t Month(FuzzInput& in) {
    static const int32_t edges[] = {I32Min, -1, 0, 13, 14, 24, I32Max};
    return in.Byte() % 8 == 0 ? Pick(in, edges) : 1 + in.Byte() % 12;
}

int32_t Day(FuzzInput& in) {
    static const int32_t edges[] = {I32Min, -1, 0, 29, 30, 31, 32, 99, I32Max};
    return in.Byte() % 8 == 0 ? Pick(in, edges) : 1 + in.Byte() % 31;
}

int64_t Amount(FuzzInput& in) {
    static const int64_t edges[] = {I64Min, I64Min + 1, -1000000000000000000, -1, 0, 1,
                                    1000000000000000000, I64Max - 1, I64Max};
    switch (in.Byte() % 4) {
    case 0:
        return Pick(in, edges);
    case 1:
        return static_cast<int64_t>(in.U64());
    default:
        return static_cast<int64_t>(in.U32() % 100000000) * 100;
    }
}

int64_t Wrap64(__int128 v) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<unsigned __int128>(v)));
}

void CheckSummary(const MonthSummary& s, const MonthSummary& expected, size_t assetCount) {
    FUZZ_CHECK(s == expected);
    if (s.isComputable) {
        FUZZ_CHECK(s.assetChange == Wrap64(static_cast<__int128>(s.assetsAtEnd) - s.assetsAtStart));
        FUZZ_CHECK(s.spending == Wrap64(static_cast<__int128>(s.incomeToEnd) - s.assetChange));
    } else {
        FUZZ_CHECK(s.assetsAtStart == 0 && s.assetsAtEnd == 0 && s.assetChange == 0 && s.spending == 0);
    }
    if (s.endYmd < s.startYmd) {
        FUZZ_CHECK(s.incomeToEnd == 0);
    }
    FUZZ_CHECK(s.snapshotCount >= 0 && static_cast<size_t>(s.snapshotCount) <= assetCount);
}

void CheckInterpolation(const std::vector<AssetRecord>& assets, int32_t year, int32_t month, int32_t day) {
    bool found = true;
    bool expectedFound = false;
    const int64_t value = InterpolateAssetValue(assets, year, month, day, &found);
    FUZZ_CHECK(value == Literal::InterpolateAssetValue(assets, year, month, day, &expectedFound));
    FUZZ_CHECK(found == expectedFound);
    if (!found) {
        FUZZ_CHECK(value == 0);
    }
}

// A series of up to MaxSeriesMonths months takes about a second under the sanitizers, so one
// longer than LongSeries months is only built when the input asks for it (allowLong).
constexpr int64_t LongSeries = 2400;

void CheckSeries(const std::vector<AssetRecord>& assets, const std::vector<IncomeRecord>& incomes,
                 int32_t lastMonths, bool allowLong) {
    if (assets.empty() && incomes.empty()) {
        FUZZ_CHECK(BuildMonthSeries(assets, incomes, lastMonths).empty());
        return;
    }
    int64_t earliest = I64Max;
    int64_t latest = I64Min;
    const auto see = [&](int32_t year, int32_t month) {
        const int64_t key = static_cast<int64_t>(year) * 12 + month - 1;
        earliest = std::min(earliest, key);
        latest = std::max(latest, key);
    };
    for (const AssetRecord& r : assets) {
        see(r.year, r.month);
    }
    for (const IncomeRecord& r : incomes) {
        see(r.year, r.month);
    }
    int64_t expectedSize = latest - earliest + 1;
    if (lastMonths > 0) {
        expectedSize = std::min<int64_t>(expectedSize, lastMonths);
    }
    expectedSize = std::min(expectedSize, MaxSeriesMonths);
    if (expectedSize > LongSeries && !allowLong) {
        return;
    }
    const std::vector<MonthSummary> series = BuildMonthSeries(assets, incomes, lastMonths);
    FUZZ_CHECK(static_cast<int64_t>(series.size()) == expectedSize);

    // The months run consecutively up to the latest one.
    const int32_t cutoff = Literal::LatestAssetYmd(assets);
    for (size_t i = 0; i < series.size(); ++i) {
        const int64_t key = latest - static_cast<int64_t>(series.size() - 1 - i);
        // Calendar months before year 0 too: the year rounds down, the month stays 1..12.
        const int64_t floorYear = key / 12 - (key % 12 < 0 ? 1 : 0);
        const auto year = static_cast<int32_t>(floorYear);
        const auto month = static_cast<int32_t>(key - floorYear * 12 + 1);
        FUZZ_CHECK(series[i].year == year && series[i].month == month);
        // The reference is slow: compare every month of a short series, the two ends of a long one.
        if (series.size() <= 600 || i == 0 || i + 1 == series.size()) {
            CheckSummary(series[i], Literal::SummarizeMonth(assets, incomes, year, month, cutoff), assets.size());
        }
    }
}

std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// Digits of a decimal text with every other unit dropped, as an exact number.
unsigned __int128 DigitsValue(std::u16string_view text) {
    unsigned __int128 v = 0;
    for (const char16_t u : text) {
        if (u >= u'0' && u <= u'9') {
            v = v * 10 + static_cast<unsigned>(u - u'0');
        }
    }
    return v;
}

__int128 SignedPart(std::u16string_view text) {
    const bool negative = !text.empty() && text.front() == u'-';
    const auto magnitude = static_cast<__int128>(DigitsValue(text));
    return negative ? -magnitude : magnitude;
}

void CheckTexts(int64_t a, int64_t b, bool axisBelowZero) {
    const std::u16string yen = FormatYen(a);
    FUZZ_CHECK(yen.size() <= 30 && yen.front() == AmountSymbol::Yen);
    FUZZ_CHECK(DigitsValue(yen) == Wrapping::Magnitude(a));
    // Grouped by three from the right: a comma before every third digit counted from the end.
    const std::u16string_view digits = std::u16string_view(yen).substr(1);
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t fromEnd = digits.size() - i;
        FUZZ_CHECK((digits[i] == u',') == (fromEnd % 4 == 0));
    }
    FUZZ_CHECK(FormatYenSigned(a) == (a < 0 ? yen.substr(0, 1) + u'-' + yen.substr(1) : yen));

    const __int128 difference = static_cast<__int128>(a) - b;
    const unsigned __int128 magnitude = difference < 0 ? -difference : difference;
    for (const ChangeTextKind kind : {ChangeTextKind::DashboardValue, ChangeTextKind::DashboardPercent,
                                      ChangeTextKind::RecentList, ChangeTextKind::AssetHistory}) {
        const std::u16string text = FormatChangeText(kind, a, b);
        FUZZ_CHECK(text.size() <= 30 && FormatChangeText(kind, a, std::nullopt).size() <= 30);
        if (kind == ChangeTextKind::DashboardPercent) {
            continue;
        }
        FUZZ_CHECK(DigitsValue(text) == magnitude);
        if (difference > 0) {
            FUZZ_CHECK(text.front() == AmountSymbol::RiseArrow);
        } else if (difference < 0) {
            FUZZ_CHECK(text.front() == AmountSymbol::FallArrow);
        }
    }

    const std::u16string man = FormatManLabel(a);
    FUZZ_CHECK(man == Ascii(std::to_string(a / 10000)) + u'\u4E07');
    const std::optional<std::u16string> mini = FormatMiniChartLabel(a);
    FUZZ_CHECK(mini.has_value() == (man.size() <= MiniChartLabelMaxUnits));
    FUZZ_CHECK(!mini || *mini == man);

    // 億 and 万 parts add up to the amount cut to whole 万 toward zero.
    const std::u16string okuMan = FormatOkuManLabel(a);
    const size_t okuAt = okuMan.find(u'\u5104');
    __int128 total = 0;
    std::u16string_view rest = okuMan;
    if (okuAt != std::u16string::npos) {
        total += SignedPart(rest.substr(0, okuAt)) * 100000000;
        rest.remove_prefix(okuAt + 1);
    }
    if (!rest.empty()) {
        FUZZ_CHECK(rest == u"0" ? okuAt == std::u16string::npos : rest.back() == u'\u4E07');
        total += SignedPart(rest) * 10000;
    }
    FUZZ_CHECK(total == static_cast<__int128>(a / 10000) * 10000);

    const std::u16string signedMan = FormatSignedManLabel(a, axisBelowZero);
    if (a / 10000 == 0) {
        FUZZ_CHECK(signedMan == u"0");
    } else {
        FUZZ_CHECK(signedMan == (a > 0 && axisBelowZero ? u"+" : u"") + man);
    }

    // The least nice step not below raw, from the list of them.
    int64_t expected = I64Max;
    for (int64_t p = 1;; p *= 10) {
        bool done = false;
        for (const int64_t f : {1, 2, 5}) {
            if (f * p >= a) {
                expected = f * p;
                done = true;
                break;
            }
        }
        if (done || p > I64Max / 10) {
            break;
        }
    }
    FUZZ_CHECK(NiceStep(a) == expected);
}

} // namespace

} // namespace kinvarlet

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kinvarlet;
    FuzzInput in(data, size);
    std::vector<AssetRecord> assets(in.Byte() % 9);
    std::vector<IncomeRecord> incomes(in.Byte() % 9);
    for (AssetRecord& r : assets) {
        r.year = Year(in);
        r.month = Month(in);
        r.day = Day(in);
        r.amount = Amount(in);
    }
    for (IncomeRecord& r : incomes) {
        r.year = Year(in);
        r.month = Month(in);
        r.day = Day(in);
        r.amount = Amount(in);
        r.category = static_cast<int32_t>(in.Byte()) - 1;
    }

    FUZZ_CHECK(LatestAssetYmd(assets) == Literal::LatestAssetYmd(assets));
    const std::vector<AssetPoint> points = BuildAssetPoints(assets);
    FUZZ_CHECK(points == Literal::BuildAssetPoints(assets));
    for (size_t i = 1; i < points.size(); ++i) {
        FUZZ_CHECK(points[i - 1].jdn < points[i].jdn);
    }

    // Exact hits: the snapshot nearest the front of the list among those on its day.
    for (const AssetRecord& r : assets) {
        const int64_t jdn = Literal::JulianDay(r.year, r.month, r.day);
        const auto first = std::find_if(assets.begin(), assets.end(), [&](const AssetRecord& q) {
            return Literal::JulianDay(q.year, q.month, q.day) == jdn;
        });
        bool found = false;
        FUZZ_CHECK(InterpolateAssetValue(assets, r.year, r.month, r.day, &found) == first->amount);
        FUZZ_CHECK(found);
        FUZZ_CHECK(InterpolateAtDay(points, jdn) == first->amount);
    }

    const int32_t year = Year(in);
    const int32_t month = Month(in);
    const int32_t day = Day(in);
    CheckInterpolation(assets, year, month, day);

    static const int32_t cutoffs[] = {0, -1, 20240115, 20240131, 20240201, I32Max, I32Min};
    const uint8_t cutoffChoice = in.Byte() % 4;
    const int32_t cutoff = cutoffChoice == 0   ? Pick(in, cutoffs)
                           : cutoffChoice == 1 ? static_cast<int32_t>(in.U32())
                                               : LatestAssetYmd(assets);
    CheckSummary(SummarizeMonth(assets, incomes, year, month, cutoff),
                 Literal::SummarizeMonth(assets, incomes, year, month, cutoff), assets.size());

    static const int32_t lastMonthsChoices[] = {0, -1, 1, 2, 12, 120, I32Max};
    const int32_t lastMonths = in.Byte() % 2 ? Pick(in, lastMonthsChoices) : static_cast<int32_t>(in.U32());
    const bool allowLong = in.Byte() == 0xA5;
    CheckSeries(assets, incomes, lastMonths, allowLong);

    const int64_t a = Amount(in);
    const int64_t b = Amount(in);
    CheckTexts(a, b, in.Byte() & 1);
    return 0;
}
