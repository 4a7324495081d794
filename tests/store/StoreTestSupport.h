#pragma once

// Helpers shared by the store tests: files as bytes, a second SQLite connection that plays
// another program, records in one line, environment variables set for one scope.

#include "store/Database.h"
#include "store/Records.h"
#include "store/TableWrites.h"
#include "support/TestRecords.h"
#include "store/Utf.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kinvarlet {

namespace storetest {

inline std::u16string U16(const std::filesystem::path& p) {
    return Utf8ToUtf16(p.string());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << p;
}

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes as lower-case hex pairs separated by spaces: "e6 97 a5".
inline std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty()) {
            out += ' ';
        }
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The file a connection is on, as SQLite reports it; empty without a connection.
inline std::string FileOf(const DatabaseHandle& db) {
    const char* name = db ? sqlite3_db_filename(db.get(), "main") : nullptr;
    return name ? name : "";
}

// Records in one line, as every test writes them.
using kinvarlet::Asset;
using kinvarlet::Income;

// A snapshot whose total is its lines' sum.
inline AssetRecord WithLines(AssetRecord record, const Breakdown& lines) {
    record.amount = 0;
    for (const BreakdownLine& line : lines) {
        record.amount += line.amount;
    }
    record.breakdown = lines;
    return record;
}

// The table made to hold a list the test does not keep: the row ids go with the copy.
inline bool WriteAssets(DatabaseHandle& db, std::vector<AssetRecord> list) {
    return WriteWholeTable(db, list);
}
inline bool WriteIncomes(DatabaseHandle& db, std::vector<IncomeRecord> list) {
    return WriteWholeTable(db, list);
}

// A connection of its own on a database file, as another program would hold one.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    sqlite3* get() const { return db_; }

    // Runs statements; the test fails on any error.
    void Exec(const std::string& sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }

    // The first column of every row, as text (NULL as "<null>").
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            out.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        sqlite3_finalize(stmt);
        return out;
    }

    int64_t Integer(const std::string& sql) {
        const auto rows = Column(sql);
        EXPECT_EQ(rows.size(), 1u) << sql;
        return rows.empty() ? -1 : std::stoll(rows[0]);
    }

private:
    sqlite3* db_ = nullptr;
};

// Overwrites one page of a database file with garbage: the leftmost leaf of the named b-tree (it
// holds the first rows) when first, else the rightmost (the last rows). Returns the page number,
// 0 when none was found.
inline int64_t DamageEndLeaf(const std::filesystem::path& file, const std::string& btree, bool first) {
    int64_t page = 0;
    int64_t pageSize = 0;
    {
        OtherConnection db(file);
        const auto pages =
            db.Column("SELECT pageno FROM dbstat WHERE name='" + btree +
                      "' AND pagetype='leaf' ORDER BY path " + (first ? "ASC" : "DESC") + " LIMIT 1;");
        if (pages.empty()) {
            return 0;
        }
        page = std::stoll(pages[0]);
        pageSize = db.Integer("PRAGMA page_size;");
    }
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp((page - 1) * pageSize);
    const std::string garbage(static_cast<size_t>(pageSize), '\xFF');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    return f.good() ? page : 0;
}

inline int64_t DamageLastLeaf(const std::filesystem::path& file, const std::string& btree) {
    return DamageEndLeaf(file, btree, false);
}

inline int64_t DamageFirstLeaf(const std::filesystem::path& file, const std::string& btree) {
    return DamageEndLeaf(file, btree, true);
}

// How many rows a query yields before it stops, and whether it stopped on an error.
struct StepOutcome {
    int rows = 0;
    bool error = false;
};

inline StepOutcome StepThrough(const std::filesystem::path& file, const char* sql) {
    OtherConnection db(file);
    StepOutcome out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
        out.error = true;
        return out;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++out.rows;
    }
    out.error = rc != SQLITE_DONE;
    sqlite3_finalize(stmt);
    return out;
}

// Sets (or with nullopt removes) an environment variable until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            previous_ = old;
        }
        Set(value);
    }
    ~ScopedEnv() { Set(previous_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    std::string name_;
    std::optional<std::string> previous_;
};

// Sets the immutable attribute (chattr +i) of a file or folder for the scope: nobody, root
// included, can change it or create anything in it. Ok() is false where the file system or the
// process cannot set it; the test then skips.
class ScopedImmutable {
public:
    explicit ScopedImmutable(const std::filesystem::path& path) : path_(path) { ok_ = Set(true); }
    ~ScopedImmutable() {
        if (ok_) {
            Set(false);
        }
    }
    ScopedImmutable(const ScopedImmutable&) = delete;
    ScopedImmutable& operator=(const ScopedImmutable&) = delete;
    bool Ok() const { return ok_; }

private:
    bool Set(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }
    std::filesystem::path path_;
    bool ok_ = false;
};

} // namespace storetest

} // namespace kinvarlet
