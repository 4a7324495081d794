#pragma once

// The breakdown file written beside the asset export: one line per breakdown line, "日付,総資産,
// 口座,金額", in the export's encoding, line ends and quoting, newest snapshot first; and its
// reading back, which gives the snapshots read from the export their lines again.

#include "store/CsvExport.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kinvarlet {

inline constexpr std::u16string_view BreakdownCsvHeader = u"日付,総資産,口座,金額";

// The breakdown file of an export file: "_内訳" before the extension of its name, or at the end
// when it has none (asset_export_20261216_120000.csv → asset_export_20261216_120000_内訳.csv).
std::filesystem::path BreakdownCsvPath(const std::filesystem::path& exportFile);

// Whether any snapshot of the list has a breakdown, so that the export writes the file.
bool HasBreakdowns(const std::vector<AssetRecord>& list);

// One line: the snapshot's date and total, the account (in double quotes when it holds a comma),
// the amount.
std::u16string BreakdownCsvLine(const AssetRecord& snapshot, const BreakdownLine& line);

// Writes the file: the header, then every line of every snapshot with a breakdown, in list order.
bool WriteBreakdownCsv(const std::filesystem::path& path, const std::vector<AssetRecord>& list);

// Reads a breakdown file and gives the snapshots of list (as read from the export beside it, in
// its order) their lines: the lines of one snapshot follow one another with its date and total
// and add up to it; of several snapshots with the same date and total, the first lines go to the
// first of them. Lines that are no breakdown of any snapshot of the list are left out.
AssetExportReading ReadBreakdownCsv(const std::u16string& path, std::vector<AssetRecord>& list);

} // namespace kinvarlet
