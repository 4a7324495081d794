#pragma once

// The writes of the asset_breakdown table's rows, made in the transaction that writes the
// snapshots' own rows (LoadAssets reads them).

#include "store/Database.h"

#include <cstdint>
#include <vector>

namespace kinvarlet {

// Makes the lines of the snapshot with row id assetId exactly `lines`, removing whatever lines the
// table held for it (left by a program that changed the snapshot without them, say) and, when
// formerId is not 0, those of the row id the snapshot had before. Run inside the transaction of
// the snapshot's own row.
bool WriteBreakdownRows(DatabaseHandle& db, int64_t assetId, const Breakdown& lines, int64_t formerId = 0);

// Makes the table hold exactly the lines of the list, record i under row id ids[i]; lines of rows
// no record names go. Run inside the transaction of the whole asset table's write.
bool WriteAllBreakdownRows(DatabaseHandle& db, const std::vector<AssetRecord>& list, const std::vector<int64_t>& ids);

} // namespace kinvarlet
