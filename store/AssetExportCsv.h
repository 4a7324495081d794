#pragma once

#include "store/Records.h"

#include <string>
#include <vector>

namespace kinvarlet {

enum class AssetExportReading {
    NotAnExport, // the file does not start with the asset export's header line
    Read,        // the file is an asset export; its valid lines were appended
    Failed,      // the file cannot be opened or read
};

// Reads a file the asset panel's CSV export wrote (code page 932, the header line "日付,総資産,メモ",
// lines "YYYY/MM/DD,amount,memo" ending in CR LF, the memo between double quotes when it holds a
// comma) and appends its snapshots to the list in file order. Lines that are not such a snapshot
// with a valid date are skipped.
AssetExportReading ReadAssetExportCsv(const std::u16string& path, std::vector<AssetRecord>& list);

} // namespace kinvarlet
