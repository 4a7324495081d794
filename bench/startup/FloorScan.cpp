// The floor of a load: SQLite reading every row of both tables of a database, touching each column,
// with nothing kept. bench/startup.sh times it beside the real program.
#include <sqlite3.h>

#include <cstdio>

namespace {

bool Scan(sqlite3* db, const char* sql, long long& sink) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
                sink += sqlite3_column_bytes(statement, i) + sqlite3_column_text(statement, i)[0];
            } else {
                sink += sqlite3_column_int64(statement, i);
            }
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATABASE\n", argv[0]);
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    long long sink = 0;
    const bool ok = Scan(db, "SELECT id, ymd, amount, memo FROM assets", sink) &&
                    Scan(db, "SELECT id, ymd, amount, category, memo FROM incomes", sink);
    sqlite3_close(db);
    return ok && sink != -1 ? 0 : 1;
}
