#include "store/TableWrites.h"

#include "store/BreakdownRows.h"
#include "store/Statement.h"
#include "store/Tables.h"

#include <sqlite3.h>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace kinvarlet {

namespace {

template <typename Record> constexpr bool HasBreakdown = std::is_same_v<Record, AssetRecord>;

// A snapshot's lines, written with its row: whatever lines the table held under the row's id (an
// earlier owner of the id may have left some) and under its former id make way for the record's
// own. Nothing for an income.
template <typename Record> bool WriteLinesOf(DatabaseHandle& db, int64_t id, const Record& record, int64_t former = 0) {
    if constexpr (HasBreakdown<Record>) {
        return WriteBreakdownRows(db, id, record.breakdown, former);
    }
    return true;
}

// Runs write inside BEGIN IMMEDIATE ... COMMIT. A write or a COMMIT that fails (the file is busy,
// say) rolls back, so the table keeps what it held and the next save can begin its own
// transaction. Inside a transaction of the caller's (the start-up's) the write joins it through a
// savepoint instead, so that the caller's rollback takes it back too.
template <typename Write> bool InTransaction(DatabaseHandle& db, Write write) {
    if (!db) {
        return false;
    }
    const bool nested = sqlite3_get_autocommit(db.get()) == 0;
    if (!ExecSql(db, nested ? "SAVEPOINT table_write;" : "BEGIN IMMEDIATE;")) {
        return false; // no transaction was started, nothing to roll back
    }
    if (write() && ExecSql(db, nested ? "RELEASE table_write;" : "COMMIT;")) {
        return true;
    }
    if (nested) {
        ExecSql(db, "ROLLBACK TO table_write;");
        ExecSql(db, "RELEASE table_write;");
        return false;
    }
    ExecSql(db, "ROLLBACK;");
    return false;
}

// The id the table's next new row would get: above every id it holds and, for an AUTOINCREMENT
// table, above every id it has ever used. Nothing when it cannot be read or would not fit.
template <typename Record> std::optional<int64_t> NextRowId(DatabaseHandle& db) {
    Statement max(db.get(), Table<Record>::MaxId);
    if (!max || max.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    int64_t highest = sqlite3_column_int64(max.get(), 0); // 0 for an empty table
    // A file whose tables were made without AUTOINCREMENT has no sequence to respect.
    Statement used(db.get(), "SELECT seq FROM sqlite_sequence WHERE name=?1;");
    if (used && sqlite3_bind_text(used.get(), 1, Table<Record>::Name, -1, SQLITE_STATIC) == SQLITE_OK &&
        used.Step() == SQLITE_ROW) {
        highest = std::max<int64_t>(highest, sqlite3_column_int64(used.get(), 0));
    }
    if (highest == INT64_MAX) {
        return std::nullopt;
    }
    return highest + 1;
}

// AUTOINCREMENT records the largest id a table has held only when a row is inserted; an id given
// by an UPDATE is recorded here, so that no later row ever reuses it.
template <typename Record> bool RecordUsedId(DatabaseHandle& db, int64_t id) {
    Statement raise(db.get(), "UPDATE sqlite_sequence SET seq=?2 WHERE name=?1 AND seq<?2;");
    if (!raise) {
        return true; // no AUTOINCREMENT table in the file
    }
    return sqlite3_bind_text(raise.get(), 1, Table<Record>::Name, -1, SQLITE_STATIC) == SQLITE_OK &&
           sqlite3_bind_int64(raise.get(), 2, id) == SQLITE_OK && raise.Step() == SQLITE_DONE;
}

// One row written with the record's values: inserted with the id, or (from != 0) the row with
// id `from` updated and given the id.
template <typename Record> bool WriteRow(Statement& stmt, const Record& record, int64_t id, int64_t from) {
    constexpr int next = Table<Record>::ValueCount + 1;
    sqlite3_stmt* s = stmt.get();
    const bool ok = Table<Record>::Bind(s, record) && sqlite3_bind_int64(s, next, id) == SQLITE_OK &&
                    (from == 0 || sqlite3_bind_int64(s, next + 1, from) == SQLITE_OK) &&
                    stmt.Step() == SQLITE_DONE;
    sqlite3_reset(s);
    return ok;
}

// What the table holds for a record of the list.
enum class RowState : char {
    None,    // no row: the record is inserted
    Same,    // its row holds its values
    Changed, // its row holds other values
};

// Reads every row of the table, ordered by id, and matches it with the records that name it
// (named: pairs of row id and list position, sorted by id). Rows no record names are stale.
template <typename Record>
bool MatchRows(DatabaseHandle& db, const std::vector<Record>& list,
               const std::vector<std::pair<int64_t, size_t>>& named, std::vector<RowState>& states,
               std::vector<int64_t>& stale) {
    Statement rows(db.get(), Table<Record>::Rows);
    if (!rows) {
        return false;
    }
    auto it = named.begin();
    for (;;) {
        const int rc = rows.Step();
        if (rc == SQLITE_DONE) {
            return true;
        }
        if (rc != SQLITE_ROW) {
            return false;
        }
        const int64_t id = sqlite3_column_int64(rows.get(), 0);
        while (it != named.end() && it->first < id) {
            ++it;
        }
        if (it == named.end() || it->first != id) {
            stale.push_back(id);
            continue;
        }
        Record stored;
        if (!Table<Record>::Read(rows.get(), 1, stored)) {
            return false;
        }
        // A second record naming the same row (which no save ever makes) is left unmatched and
        // gets a row of its own.
        states[it->second] = SameRowValues(stored, list[it->second]) ? RowState::Same : RowState::Changed;
        ++it;
    }
}

template <typename Record>
bool WriteTableRows(DatabaseHandle& db, const std::vector<Record>& list, bool replaceEveryRow,
                    std::vector<int64_t>& ids) {
    using T = Table<Record>;
    const size_t n = list.size();
    std::vector<RowState> states(n, RowState::None);
    std::vector<int64_t> stale;
    if (replaceEveryRow) {
        if (!ExecSql(db, T::DeleteAll)) {
            return false;
        }
    } else {
        std::vector<std::pair<int64_t, size_t>> named;
        for (size_t i = 0; i < n; ++i) {
            if (list[i].rowId > 0) {
                named.emplace_back(list[i].rowId, i);
            }
        }
        std::sort(named.begin(), named.end());
        if (!MatchRows(db, list, named, states, stale)) {
            return false;
        }
    }

    // Ids from the back of the list (the oldest) to the front: a record keeps its row's id unless
    // the record behind it, of the same date, has one as large, since loading puts the larger id
    // first; new ids are above every id the table has used.
    const std::optional<int64_t> first = NextRowId<Record>(db);
    if (!first) {
        return false;
    }
    int64_t nextId = *first;
    ids.assign(n, 0);
    for (size_t i = n; i-- > 0;) {
        int64_t id = states[i] == RowState::None ? 0 : list[i].rowId;
        if (id != 0 && i + 1 < n && RecordYmd(list[i]) == RecordYmd(list[i + 1]) && id <= ids[i + 1]) {
            id = 0;
        }
        ids[i] = id != 0 ? id : nextId++;
    }

    const bool anyKept =
        std::any_of(states.begin(), states.end(), [](RowState s) { return s != RowState::None; });
    if (!anyKept && !stale.empty()) {
        if (!ExecSql(db, T::DeleteAll)) {
            return false;
        }
    } else if (!stale.empty()) {
        Statement remove(db.get(), T::Delete);
        for (const int64_t id : stale) {
            if (!remove || sqlite3_bind_int64(remove.get(), 1, id) != SQLITE_OK ||
                remove.Step() != SQLITE_DONE) {
                return false;
            }
            sqlite3_reset(remove.get());
        }
    }

    Statement insert(db.get(), T::Insert);
    Statement update(db.get(), T::Update);
    if (!insert || !update) {
        return false;
    }
    for (size_t i = n; i-- > 0;) {
        const Record& record = list[i];
        bool ok = true;
        if (states[i] == RowState::None) {
            ok = WriteRow(insert, record, ids[i], 0);
        } else if (states[i] == RowState::Changed || ids[i] != record.rowId) {
            ok = WriteRow(update, record, ids[i], record.rowId);
        }
        if (!ok) {
            return false;
        }
    }
    if constexpr (HasBreakdown<Record>) {
        if (!WriteAllBreakdownRows(db, list, ids)) {
            return false;
        }
    }
    return nextId == *first || RecordUsedId<Record>(db, nextId - 1);
}

template <typename Record> void TakeIds(std::vector<Record>& list, const std::vector<int64_t>& ids) {
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].rowId = ids[i];
    }
}

} // namespace

template <typename Record> bool WriteWholeTable(DatabaseHandle& db, std::vector<Record>& list) {
    std::vector<int64_t> ids;
    if (!InTransaction(db, [&] { return WriteTableRows(db, list, false, ids); })) {
        return false;
    }
    TakeIds(list, ids);
    return true;
}

bool ReplaceBothTables(DatabaseHandle& db, Ledger& ledger) {
    std::vector<int64_t> assetIds;
    std::vector<int64_t> incomeIds;
    if (!InTransaction(db, [&] {
            return WriteTableRows(db, ledger.AssetList, true, assetIds) &&
                   WriteTableRows(db, ledger.IncomeList, true, incomeIds);
        })) {
        return false;
    }
    TakeIds(ledger.AssetList, assetIds);
    TakeIds(ledger.IncomeList, incomeIds);
    return true;
}

namespace {

// Whether a row other than own holds the id.
template <typename Record> std::optional<bool> IdTaken(DatabaseHandle& db, int64_t id, int64_t own) {
    Statement taken(db.get(), Table<Record>::IdTaken);
    if (!taken || sqlite3_bind_int64(taken.get(), 1, id) != SQLITE_OK ||
        sqlite3_bind_int64(taken.get(), 2, own) != SQLITE_OK || taken.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int(taken.get(), 0) != 0;
}

// The id for a row that goes between its neighbours (own: the row's present id, 0 for a new row):
// the former id when no other row holds it, else the present one, else a free id as close below
// the upper neighbour as there is. Written is found, NoRoom none free, Failed unreadable.
template <typename Record> RowWrite IdBetween(DatabaseHandle& db, const RowPlace& place, int64_t own, int64_t& id) {
    const auto fits = [&place](int64_t candidate) {
        return candidate > place.below && (place.above == 0 || candidate < place.above);
    };
    if (place.former > 0 && fits(place.former)) {
        const std::optional<bool> taken = IdTaken<Record>(db, place.former, own);
        if (!taken) {
            return RowWrite::Failed;
        }
        if (!*taken) {
            id = place.former;
            return RowWrite::Written;
        }
    }
    if (own > 0 && fits(own)) {
        id = own;
        return RowWrite::Written;
    }
    if (place.above == 0) {
        const std::optional<int64_t> next = NextRowId<Record>(db);
        if (!next) {
            return RowWrite::Failed;
        }
        id = *next;
        return RowWrite::Written;
    }
    // The largest free id below the upper neighbour lies just under a row (or the neighbour).
    Statement gap(db.get(), Table<Record>::FreeIdBelow);
    if (!gap || sqlite3_bind_int64(gap.get(), 1, place.below) != SQLITE_OK ||
        sqlite3_bind_int64(gap.get(), 2, place.above) != SQLITE_OK ||
        sqlite3_bind_int64(gap.get(), 3, own) != SQLITE_OK) {
        return RowWrite::Failed;
    }
    switch (gap.Step()) {
    case SQLITE_ROW:
        id = sqlite3_column_int64(gap.get(), 0);
        return RowWrite::Written;
    case SQLITE_DONE:
        return RowWrite::NoRoom;
    default:
        return RowWrite::Failed;
    }
}

} // namespace

template <typename Record>
RowWrite InsertRowAt(DatabaseHandle& db, const Record& record, const RowPlace& place, int64_t& id) {
    RowWrite found = RowWrite::Failed;
    int64_t chosen = 0;
    const bool ok = InTransaction(db, [&] {
        found = IdBetween<Record>(db, place, 0, chosen);
        if (found != RowWrite::Written) {
            return false;
        }
        Statement insert(db.get(), Table<Record>::Insert);
        return insert && WriteRow(insert, record, chosen, 0) && WriteLinesOf(db, chosen, record);
    });
    if (ok) {
        id = chosen;
        return RowWrite::Written;
    }
    return found == RowWrite::NoRoom ? RowWrite::NoRoom : RowWrite::Failed;
}

template <typename Record> std::optional<int64_t> InsertRow(DatabaseHandle& db, const Record& record) {
    int64_t id = 0;
    const bool ok = InTransaction(db, [&] {
        Statement insert(db.get(), Table<Record>::Insert);
        // The id parameter stays NULL: the table picks the next id.
        if (!insert || !Table<Record>::Bind(insert.get(), record) || insert.Step() != SQLITE_DONE) {
            return false;
        }
        id = sqlite3_last_insert_rowid(db.get());
        return WriteLinesOf(db, id, record);
    });
    return ok ? std::optional<int64_t>(id) : std::nullopt;
}

namespace {

// What the row with the loaded record's id holds now, next to what was loaded.
enum class RowMatch { Same, Gone, Other, Unread };

template <typename Record> RowMatch MatchLoaded(DatabaseHandle& db, const Record& loaded) {
    Statement row(db.get(), Table<Record>::RowById);
    if (!row || sqlite3_bind_int64(row.get(), 1, loaded.rowId) != SQLITE_OK) {
        return RowMatch::Unread;
    }
    const int rc = row.Step();
    if (rc == SQLITE_DONE) {
        return RowMatch::Gone;
    }
    Record stored;
    if (rc != SQLITE_ROW || !Table<Record>::Read(row.get(), 0, stored)) {
        return RowMatch::Unread;
    }
    // The loaded values as the table would give them back: the date through its packed column, a
    // category outside 0-2 as the one it reads as.
    Record asStored = loaded;
    UnpackYmd(RecordYmd(loaded), asStored.year, asStored.month, asStored.day);
    if constexpr (requires { asStored.category; }) {
        asStored.category = ShownCategory(asStored.category);
    }
    return SameRowValues(stored, asStored) ? RowMatch::Same : RowMatch::Other;
}

// Runs write in a transaction after the loaded row proved unchanged; a row found changed (or,
// unless goneIsDone, gone) is stale, and nothing is written.
template <typename Record, typename Write>
RowWrite WriteLoadedRow(DatabaseHandle& db, const Record& loaded, bool goneIsDone, Write write) {
    bool stale = false;
    const bool ok = InTransaction(db, [&] {
        switch (MatchLoaded(db, loaded)) {
        case RowMatch::Same:
            return write();
        case RowMatch::Gone:
            stale = !goneIsDone;
            return goneIsDone;
        case RowMatch::Other:
            stale = true;
            return false;
        case RowMatch::Unread:
            break;
        }
        return false;
    });
    return ok ? RowWrite::Written : stale ? RowWrite::Stale : RowWrite::Failed;
}

} // namespace

template <typename Record>
RowWrite UpdateRow(DatabaseHandle& db, const Record& loaded, const Record& values, int64_t& id,
                   const RowPlace* place) {
    int64_t newId = loaded.rowId;
    bool noRoom = false;
    const RowWrite written = WriteLoadedRow(db, loaded, false, [&] {
        if (place) {
            const RowWrite found = IdBetween<Record>(db, *place, loaded.rowId, newId);
            noRoom = found == RowWrite::NoRoom;
            if (found != RowWrite::Written) {
                return false;
            }
        } else {
            Statement newer(db.get(), Table<Record>::NewerOfDate);
            if (!newer || sqlite3_bind_int64(newer.get(), 1, RecordYmd(values)) != SQLITE_OK ||
                sqlite3_bind_int64(newer.get(), 2, loaded.rowId) != SQLITE_OK || newer.Step() != SQLITE_ROW) {
                return false;
            }
            if (sqlite3_column_int(newer.get(), 0) != 0) {
                const std::optional<int64_t> next = NextRowId<Record>(db);
                if (!next) {
                    return false;
                }
                newId = *next;
            }
        }
        Statement update(db.get(), Table<Record>::Update);
        return update && WriteRow(update, values, newId, loaded.rowId) && sqlite3_changes(db.get()) == 1 &&
               (newId == loaded.rowId || RecordUsedId<Record>(db, newId)) &&
               WriteLinesOf(db, newId, values, loaded.rowId);
    });
    if (written == RowWrite::Written) {
        id = newId;
    }
    return noRoom ? RowWrite::NoRoom : written;
}

template <typename Record> RowWrite DeleteRow(DatabaseHandle& db, const Record& loaded) {
    return WriteLoadedRow(db, loaded, true, [&] {
        Statement remove(db.get(), Table<Record>::Delete);
        return remove && sqlite3_bind_int64(remove.get(), 1, loaded.rowId) == SQLITE_OK &&
               remove.Step() == SQLITE_DONE && WriteLinesOf(db, loaded.rowId, Record{});
    });
}

template bool WriteWholeTable(DatabaseHandle&, std::vector<AssetRecord>&);
template bool WriteWholeTable(DatabaseHandle&, std::vector<IncomeRecord>&);
template std::optional<int64_t> InsertRow(DatabaseHandle&, const AssetRecord&);
template std::optional<int64_t> InsertRow(DatabaseHandle&, const IncomeRecord&);
template RowWrite InsertRowAt(DatabaseHandle&, const AssetRecord&, const RowPlace&, int64_t&);
template RowWrite InsertRowAt(DatabaseHandle&, const IncomeRecord&, const RowPlace&, int64_t&);
template RowWrite UpdateRow(DatabaseHandle&, const AssetRecord&, const AssetRecord&, int64_t&, const RowPlace*);
template RowWrite UpdateRow(DatabaseHandle&, const IncomeRecord&, const IncomeRecord&, int64_t&, const RowPlace*);
template RowWrite DeleteRow(DatabaseHandle&, const AssetRecord&);
template RowWrite DeleteRow(DatabaseHandle&, const IncomeRecord&);

} // namespace kinvarlet
