/*
 * Moves a record's values between its fields and a SQLite statement, for both kinds of record.
 * Read takes them from the current row starting at a given column; Bind puts them in the
 * parameters from 1 up. Both follow the column order of the SQL in the Table specialisations, so
 * the two must change together.
 */
#include "store/Tables.h"

#include <sqlite3.h>

#include <string_view>

namespace kinvarlet {

namespace {

// A memo column as UTF-16. False only when SQLite could not produce the text (out of memory);
// a NULL value reads as empty.
bool ReadMemo(sqlite3_stmt* stmt, int column, Memo& memo) {
    // Most memos are empty: those need no conversion to UTF-16 at all.
    if (sqlite3_column_type(stmt, column) == SQLITE_TEXT && sqlite3_column_bytes(stmt, column) == 0) {
        memo = Memo();
        return true;
    }
    const void* text = sqlite3_column_text16(stmt, column);
    if (!text) {
        return sqlite3_column_type(stmt, column) == SQLITE_NULL;
    }
    // Asked after the text16 call, so it counts the bytes of the UTF-16 form: "abc" gives 6, hence
    // 3 units.
    const int bytes = sqlite3_column_bytes16(stmt, column);
    memo.Assign(std::u16string_view(static_cast<const char16_t*>(text),
                                    static_cast<size_t>(bytes) / sizeof(char16_t)));
    return true;
}

bool BindMemo(sqlite3_stmt* stmt, int index, const Memo& memo) {
    const std::u16string_view text = memo.View();
    // The length is in bytes, and SQLITE_TRANSIENT makes SQLite copy the text, so the memo need
    // not outlive the call.
    return sqlite3_bind_text16(stmt, index, text.data(), static_cast<int>(text.size() * sizeof(char16_t)),
                               SQLITE_TRANSIENT) == SQLITE_OK;
}

template <typename Record> void ReadDate(sqlite3_stmt* stmt, int column, Record& record) {
    UnpackYmd(sqlite3_column_int(stmt, column), record.year, record.month, record.day);
}

} // namespace

// For Rows, first is 1 because the id comes before the values; for RowById it is 0.
bool Table<AssetRecord>::Read(sqlite3_stmt* stmt, int first, AssetRecord& r) {
    ReadDate(stmt, first, r);
    r.amount = sqlite3_column_int64(stmt, first + 1);
    return ReadMemo(stmt, first + 2, r.memo);
}

bool Table<AssetRecord>::Bind(sqlite3_stmt* stmt, const AssetRecord& r) {
    return sqlite3_bind_int64(stmt, 1, RecordYmd(r)) == SQLITE_OK &&
           sqlite3_bind_int64(stmt, 2, r.amount) == SQLITE_OK && BindMemo(stmt, 3, r.memo);
}

bool Table<IncomeRecord>::Read(sqlite3_stmt* stmt, int first, IncomeRecord& r) {
    ReadDate(stmt, first, r);
    r.amount = sqlite3_column_int64(stmt, first + 1);
    r.category = ShownCategory(sqlite3_column_int(stmt, first + 2));
    return ReadMemo(stmt, first + 3, r.memo);
}

// The category is bound unmapped, unlike in Read, so MatchLoaded maps the loaded one before
// comparing.
bool Table<IncomeRecord>::Bind(sqlite3_stmt* stmt, const IncomeRecord& r) {
    return sqlite3_bind_int64(stmt, 1, RecordYmd(r)) == SQLITE_OK &&
           sqlite3_bind_int64(stmt, 2, r.amount) == SQLITE_OK &&
           sqlite3_bind_int64(stmt, 3, r.category) == SQLITE_OK && BindMemo(stmt, 4, r.memo);
}

} // namespace kinvarlet
