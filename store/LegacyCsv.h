#pragma once

#include "store/Records.h"

#include <string>
#include <vector>

namespace kinvarlet {

// Appends every valid line of an old-format CSV data file (year,month,day,amount[,memo]) to the
// list, in file order. False only when the file cannot be opened.
bool ImportLegacyCsv(const std::u16string& path, std::vector<AssetRecord>& list);

} // namespace kinvarlet
