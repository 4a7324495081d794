#include "store/BreakdownCsv.h"

#include "store/Breakdown.h"
#include "store/Utf.h"

#include <map>
#include <optional>
#include <utility>

namespace kinvarlet {

std::filesystem::path BreakdownCsvPath(const std::filesystem::path& exportFile) {
    std::filesystem::path name = exportFile.stem();
    name += ToFsPath(u"_内訳");
    name += exportFile.extension();
    return exportFile.parent_path() / name;
}

bool HasBreakdowns(const std::vector<AssetRecord>& list) {
    for (const AssetRecord& r : list) {
        if (!r.breakdown.empty()) {
            return true;
        }
    }
    return false;
}

std::u16string BreakdownCsvLine(const AssetRecord& snapshot, const BreakdownLine& line) {
    return CsvDateAndAmount(snapshot.year, snapshot.month, snapshot.day, snapshot.amount) +
           QuotedIfComma(line.account) + u',' + Utf8ToUtf16(std::to_string(line.amount));
}

bool WriteBreakdownCsv(const std::filesystem::path& path, const std::vector<AssetRecord>& list) {
    std::vector<std::u16string> lines;
    for (const AssetRecord& r : list) {
        for (const BreakdownLine& line : r.breakdown) {
            lines.push_back(BreakdownCsvLine(r, line));
        }
    }
    return WriteCsvFile(path, BreakdownCsvHeader, lines.size(), [&lines](size_t i) { return lines[i]; });
}

namespace {

// A snapshot's date and total, as the lines name it.
using SnapshotKey = std::pair<int32_t, int64_t>;

SnapshotKey KeyOf(const AssetRecord& r) {
    return {RecordYmd(r), r.amount};
}

// One line after its date and total: the account, bare or in double quotes when it holds a comma
// (the amount after the last comma never holds one), and the amount.
std::optional<BreakdownLine> ReadLine(std::u16string_view rest) {
    const size_t comma = rest.rfind(u',');
    if (comma == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::u16string_view> account = UnquotedField(rest.substr(0, comma));
    const std::optional<int64_t> amount = ReadCsvInteger(rest.substr(comma + 1));
    if (!account || !amount || !IsAccountName(*account)) {
        return std::nullopt;
    }
    return BreakdownLine{std::u16string(*account), *amount};
}

// The lines of one snapshot's date and total that follow one another in the file.
struct Run {
    SnapshotKey key;
    Breakdown lines;
    bool whole = true; // every line of the run could be read
};

// The breakdowns a run holds: one when its lines add up to the total, else as many as its lines
// split into, in order, each adding up to the total (snapshots of one date and total); lines that
// split into none are no breakdown at all.
std::vector<Breakdown> SplitRun(const Run& run) {
    if (!run.whole) {
        return {};
    }
    if (IsBreakdownOf(run.lines, run.key.second)) {
        return {run.lines};
    }
    // Lines of ￥0 where one breakdown could end go with it: an account emptied stays listed last.
    std::vector<Breakdown> found;
    Breakdown current;
    const std::vector<BreakdownLine>& lines = run.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        current.push_back(lines[i]);
        if (IsBreakdownOf(current, run.key.second) && (i + 1 == lines.size() || lines[i + 1].amount != 0)) {
            found.push_back(std::move(current));
            current.clear();
        }
    }
    return current.empty() ? found : std::vector<Breakdown>{};
}

} // namespace

AssetExportReading ReadBreakdownCsv(const std::u16string& path, std::vector<AssetRecord>& list) {
    std::vector<Run> runs;
    const AssetExportReading read = ReadCsvExportLines(path, BreakdownCsvHeader, [&](std::u16string_view line) {
        AssetRecord snapshot;
        if (!TakeDateAndAmount(line, snapshot)) {
            return;
        }
        if (runs.empty() || runs.back().key != KeyOf(snapshot)) {
            runs.push_back({KeyOf(snapshot), {}, true});
        }
        if (const std::optional<BreakdownLine> read = ReadLine(line)) {
            runs.back().lines.push_back(*read);
        } else {
            runs.back().whole = false;
        }
    });
    if (read != AssetExportReading::Read) {
        return read;
    }
    // Each snapshot of a date and total takes the next breakdown of that date and total, in order.
    std::map<SnapshotKey, size_t> next; // where the search for the next snapshot of a key goes on
    for (const Run& run : runs) {
        for (Breakdown& lines : SplitRun(run)) {
            size_t& from = next[run.key];
            while (from < list.size() && KeyOf(list[from]) != run.key) {
                ++from;
            }
            if (from == list.size()) {
                break;
            }
            list[from++].breakdown = std::move(lines);
        }
    }
    return AssetExportReading::Read;
}

} // namespace kinvarlet
