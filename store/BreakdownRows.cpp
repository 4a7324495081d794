/*
 * Replaces the stored breakdown lines of one snapshot, or of the whole list, by deleting first and
 * then inserting afresh. Both writers insert through one prepared statement that InsertLines
 * reuses. A false result can leave the rows half replaced, so the caller's transaction has to be
 * rolled back.
 */
#include "store/BreakdownRows.h"

#include "store/Statement.h"
#include "store/Tables.h"

#include <sqlite3.h>


namespace kinvarlet {

namespace {

// A line's index is stored as its position: three lines go in as 0, 1 and 2.
bool InsertLines(Statement& insert, int64_t assetId, const Breakdown& lines) {
    sqlite3_stmt* s = insert.get();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u16string& account = lines[i].account;
        const bool ok = sqlite3_bind_int64(s, 1, assetId) == SQLITE_OK &&
                        sqlite3_bind_int64(s, 2, static_cast<int64_t>(i)) == SQLITE_OK &&
                        sqlite3_bind_text16(s, 3, account.data(), static_cast<int>(account.size() * sizeof(char16_t)),
                                            SQLITE_TRANSIENT) == SQLITE_OK &&
                        sqlite3_bind_int64(s, 4, lines[i].amount) == SQLITE_OK && insert.Step() == SQLITE_DONE;
        // Reset before the result is looked at, since SQLite refuses to bind a statement that has
        // stepped and not been reset. The next line or snapshot can then use it.
        sqlite3_reset(s);
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool DeleteLinesOf(DatabaseHandle& db, int64_t assetId) {
    Statement remove(db.get(), BreakdownTable::DeleteOf);
    return remove && sqlite3_bind_int64(remove.get(), 1, assetId) == SQLITE_OK && remove.Step() == SQLITE_DONE;
}

} // namespace

bool WriteBreakdownRows(DatabaseHandle& db, int64_t assetId, const Breakdown& lines, int64_t formerId) {
    // An id equal to assetId needs no second delete. Deleting no rows counts as success too.
    if (!DeleteLinesOf(db, assetId) || (formerId != 0 && formerId != assetId && !DeleteLinesOf(db, formerId))) {
        return false;
    }
    if (lines.empty()) {
        return true;
    }
    Statement insert(db.get(), BreakdownTable::Insert);
    return insert && InsertLines(insert, assetId, lines);
}

bool WriteAllBreakdownRows(DatabaseHandle& db, const std::vector<AssetRecord>& list, const std::vector<int64_t>& ids) {
    // Rewritten whole: the commands that write the whole table are rare, and the ids of the
    // snapshots may all have moved.
    if (!ExecSql(db, BreakdownTable::DeleteAll)) {
        return false;
    }
    Statement insert(db.get(), BreakdownTable::Insert);
    if (!insert) {
        return false;
    }
    for (size_t i = 0; i < list.size() && i < ids.size(); ++i) {
        if (!list[i].breakdown.empty() && !InsertLines(insert, ids[i], list[i].breakdown)) {
            return false;
        }
    }
    return true;
}

} // namespace kinvarlet
