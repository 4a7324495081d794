#pragma once

// The writes of one list's table: the whole list in one transaction, or one row in a transaction
// of its own. Each is all or nothing: anything that fails, the COMMIT included, rolls back.

#include "store/Database.h"
#include "store/Ledger.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kinvarlet {

// Makes the table hold exactly the list. Rows of records whose values did not change stay as
// they are, every column included; changed rows are updated, rows no record names are deleted
// and new records inserted. Within a date the records get row ids that fall from the front of
// the list to the back, so loading gives back the list's order; the ids are stored in the list
// once the transaction has committed (a list that is not kept is passed as a copy). The store's
// own lists are saved through SaveAssets and SaveIncomes, which also keep their pending marks.
template <typename Record> bool WriteWholeTable(DatabaseHandle& db, std::vector<Record>& list);

// Replaces every row of both tables by the lists, in one transaction, as when the lists move into
// a file that held other data: on failure the file and the lists' row ids stay as they were.
bool ReplaceBothTables(DatabaseHandle& db, Ledger& ledger);

// Inserts the record as a new row; the table gives it an id above every id it has used, which
// puts it in front of the rows of its date. Its row id, or nothing on failure.
template <typename Record> std::optional<int64_t> InsertRow(DatabaseHandle& db, const Record& record);

// How a write of one loaded row went.
enum class RowWrite {
    Written,
    Failed, // nothing written (the file is busy or cannot be written, say): it can be tried again
    Stale,  // the row no longer holds what was loaded (another writer changed it, or took its id
            // for another row): nothing written, and trying again will not help
    NoRoom, // a row put back between two others of its date: no id between theirs is free, so
            // one row alone cannot keep the order; nothing written
};

// Where a row put back among the rows of its date goes: an id strictly between those of its
// neighbours (0: no neighbour on that side), the former one when it is free.
struct RowPlace {
    int64_t above = 0;
    int64_t below = 0;
    int64_t former = 0;
};

// Inserts the record as a new row placed between its neighbours; id is its id afterwards.
template <typename Record> RowWrite InsertRowAt(DatabaseHandle& db, const Record& record, const RowPlace& place, int64_t& id);

// Writes the values over the row of loaded (loaded.rowId), provided the row still holds loaded's
// values; a row that is gone is stale too. Without a place the record is taken to stand in front
// of every other record of its date, so its row gets a new id above the table's when one of them
// has a larger one; with one it goes between its neighbours. id is the row's id afterwards.
template <typename Record>
RowWrite UpdateRow(DatabaseHandle& db, const Record& loaded, const Record& values, int64_t& id,
                   const RowPlace* place = nullptr);

// Deletes the row of loaded, provided it still holds loaded's values. A row that is gone already
// counts as deleted.
template <typename Record> RowWrite DeleteRow(DatabaseHandle& db, const Record& loaded);

} // namespace kinvarlet
