#pragma once

// How each kind of record maps onto the rows of its table: the SQL of every statement the store
// runs on the table, and the reading and binding of a record's values. The loads and every kind
// of save share it, so a column is named in one place only.

#include "store/Records.h"

struct sqlite3_stmt;

namespace kinvarlet {

template <typename Record> struct Table;

// Every statement that writes binds the record's values to parameters 1..ValueCount, in the
// order of the columns, and row ids after them.
template <> struct Table<AssetRecord> {
    static constexpr const char* Name = "assets";
    static constexpr int ValueCount = 3;
    static constexpr const char* Count = "SELECT COUNT(*) FROM assets;";
    // The rows as the table keeps them, the newest id first: no sort in SQLite. The load puts them
    // in the list's order (newest date first, the larger id first within a date), which records
    // entered in date order already have.
    static constexpr const char* Load = "SELECT id, ymd, amount, substr(memo, 1, 63) FROM assets ORDER BY id DESC;";
    static constexpr const char* Rows = "SELECT id, ymd, amount, substr(memo, 1, 63) FROM assets ORDER BY id;";
    // A NULL id lets the table choose the next one.
    static constexpr const char* Insert = "INSERT INTO assets(ymd, amount, memo, id) VALUES(?1, ?2, ?3, ?4);";
    static constexpr const char* Update = "UPDATE assets SET ymd=?1, amount=?2, memo=?3, id=?4 WHERE id=?5;";
    static constexpr const char* Delete = "DELETE FROM assets WHERE id=?1;";
    static constexpr const char* DeleteAll = "DELETE FROM assets;";
    static constexpr const char* NewerOfDate = "SELECT EXISTS(SELECT 1 FROM assets WHERE ymd=?1 AND id>?2);";
    static constexpr const char* MaxId = "SELECT max(id) FROM assets;";
    // Whether a row other than ?2 holds the id ?1.
    static constexpr const char* IdTaken = "SELECT EXISTS(SELECT 1 FROM assets WHERE id=?1 AND id<>?2);";
    // The largest id above ?1 and below ?2 that no row but ?3 holds.
    static constexpr const char* FreeIdBelow =
        "SELECT id - 1 FROM assets WHERE id > ?1 + 1 AND id <= ?2 AND id - 1 NOT IN "
        "(SELECT id FROM assets WHERE id <> ?3) ORDER BY id DESC LIMIT 1;";
    // One row as Load reads it.
    static constexpr const char* RowById = "SELECT ymd, amount, substr(memo, 1, 63) FROM assets WHERE id=?1;";

    // Reads the values from the columns first, first + 1, ...; false when the memo cannot be read.
    static bool Read(sqlite3_stmt* stmt, int first, AssetRecord& record);
    static bool Bind(sqlite3_stmt* stmt, const AssetRecord& record);
};

template <> struct Table<IncomeRecord> {
    static constexpr const char* Name = "incomes";
    static constexpr int ValueCount = 4;
    static constexpr const char* Count = "SELECT COUNT(*) FROM incomes;";
    static constexpr const char* Load =
        "SELECT id, ymd, amount, category, substr(memo, 1, 63) FROM incomes ORDER BY id DESC;";
    static constexpr const char* Rows =
        "SELECT id, ymd, amount, category, substr(memo, 1, 63) FROM incomes ORDER BY id;";
    static constexpr const char* Insert =
        "INSERT INTO incomes(ymd, amount, category, memo, id) VALUES(?1, ?2, ?3, ?4, ?5);";
    static constexpr const char* Update =
        "UPDATE incomes SET ymd=?1, amount=?2, category=?3, memo=?4, id=?5 WHERE id=?6;";
    static constexpr const char* Delete = "DELETE FROM incomes WHERE id=?1;";
    static constexpr const char* DeleteAll = "DELETE FROM incomes;";
    static constexpr const char* NewerOfDate = "SELECT EXISTS(SELECT 1 FROM incomes WHERE ymd=?1 AND id>?2);";
    static constexpr const char* MaxId = "SELECT max(id) FROM incomes;";
    // Whether a row other than ?2 holds the id ?1.
    static constexpr const char* IdTaken = "SELECT EXISTS(SELECT 1 FROM incomes WHERE id=?1 AND id<>?2);";
    // The largest id above ?1 and below ?2 that no row but ?3 holds.
    static constexpr const char* FreeIdBelow =
        "SELECT id - 1 FROM incomes WHERE id > ?1 + 1 AND id <= ?2 AND id - 1 NOT IN "
        "(SELECT id FROM incomes WHERE id <> ?3) ORDER BY id DESC LIMIT 1;";
    static constexpr const char* RowById =
        "SELECT ymd, amount, category, substr(memo, 1, 63) FROM incomes WHERE id=?1;";

    // A stored category outside 0-2 reads as 2.
    static bool Read(sqlite3_stmt* stmt, int first, IncomeRecord& record);
    static bool Bind(sqlite3_stmt* stmt, const IncomeRecord& record);
};

// The lines of the snapshots' breakdowns: one row per line, named by its snapshot's row id and its
// position among that snapshot's lines. Written in the same transaction as the snapshot's row.
struct BreakdownTable {
    static constexpr const char* Name = "asset_breakdown";
    // Every line, grouped by snapshot in the lines' order; rows of one position keep their order.
    static constexpr const char* Load =
        "SELECT asset_id, account, amount FROM asset_breakdown ORDER BY asset_id, position, id;";
    static constexpr const char* Insert =
        "INSERT INTO asset_breakdown(asset_id, position, account, amount) VALUES(?1, ?2, ?3, ?4);";
    static constexpr const char* DeleteOf = "DELETE FROM asset_breakdown WHERE asset_id=?1;";
    static constexpr const char* DeleteAll = "DELETE FROM asset_breakdown;";
};

} // namespace kinvarlet
