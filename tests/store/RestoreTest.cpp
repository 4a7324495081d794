/*
 * Exercises the two ways of restoring data into an open store, from a database file and from a CSV
 * file, and above all what must hold when a restore is refused or breaks off. The restore tests
 * start from the household lists saved in the current file, make a chosen file with other
 * contents, call the restore, and compare the ledger lists, the file as read through a separate
 * connection, and sometimes its raw bytes. Where a test expects an untouched file, it takes the
 * bytes just before the call and compares them before it saves again through the same connection.
 */
#include "store/Restore.h"
#include "store/Backup.h"

#include "OpenStore.h"

#include <iconv.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <memory>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::DamageLastLeaf;
using storetest::HoldsBytes;
using storetest::HouseholdAssets;
using storetest::HouseholdIncomes;
using storetest::Income;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WriteBytes;
using storetest::WriteLists;

std::vector<AssetRecord> OtherAssets() {
    return {Asset(2024, 12, 31, 9000000, u"別の家計"), Asset(2024, 6, 30, 8500000)};
}

std::vector<IncomeRecord> OtherIncomes() {
    return {Income(2024, 12, 10, 600000, 2, u"賞与")};
}

// Adds makers of chosen files to the open store. They are public because the case table calls them
// from lambdas that get the fixture by reference; what they make lies in the fixture's temporary
// folder, next to the current file.
class RestoreTest : public storetest::OpenStoreTest {
public:
    // A database file of this program holding other lists.
    std::filesystem::path MakeOtherDatabase(const std::string& name) {
        const auto path = dir.Path() / name;
        // EXPECT and not ASSERT: an ASSERT returns from the function without a value, which does
        // not compile in a helper that returns a path.
        EXPECT_TRUE(WriteLists(path, OtherAssets(), OtherIncomes()));
        return path;
    }

    // A database of many pages: 2,000 snapshots with long memos and the other incomes.
    std::filesystem::path MakeLargeDatabase(const std::string& name) {
        const auto path = MakeOtherDatabase(name);
        DatabaseHandle db;
        EXPECT_TRUE(OpenDatabase(db, U16(path)));
        std::vector<AssetRecord> many;
        for (int i = 0; i < 2000; ++i) {
            // i / 400 spreads the rows over 1 January of 2000 to 2004, 400 to a date. The 60-unit
            // memos stay under the 63-unit limit and swell the table well past one page.
            many.push_back(Asset(2000 + i / 400, 1, 1, i, std::u16string(60, u'm')));
        }
        EXPECT_TRUE(WriteWholeTable(db, many));
        return path;
    }

    // A database of this program holding other lists, then changed by the statements.
    std::filesystem::path Altered(const std::string& name, const std::string& sql) {
        const auto path = MakeOtherDatabase(name);
        OtherConnection other(path);
        other.Exec(sql);
        return path;
    }

    // A copy of a database file taken in the middle of a transaction, changed pages already
    // written: the file and its journal, which SQLite would have to play back.
    std::filesystem::path WithHotJournal(const std::string& name) {
        const auto source = MakeLargeDatabase("busy.db");
        const auto path = dir.Path() / name;
        OtherConnection other(source);
        // With a cache of two pages SQLite must write changed pages to the file before the
        // transaction ends, and to do so it first puts the old pages in the journal. With the
        // default cache the update could stay in memory, and the copied file would show nothing to
        // play back.
        other.Exec("PRAGMA cache_size=2; BEGIN; UPDATE assets SET amount = amount + 1;");
        // Both copies have to be taken before the ROLLBACK, which restores the source and ends its
        // journal. The journal copy needs the database's name plus -journal, as that is where
        // SQLite looks for it.
        std::filesystem::copy_file(source, path);
        std::filesystem::copy_file(source.string() + "-journal", path.string() + "-journal");
        other.Exec("ROLLBACK;");
        EXPECT_EQ(ReadBytes(path.string() + "-journal").substr(0, 4), "\xd9\xd5\x05\xf9")
            << "the journal is one SQLite would play back";
        return path;
    }

    // liveBefore has to be the file's bytes from just before the restore. The byte comparison
    // comes first because ExpectConnectionWorks saves the assets and so may change the file.
    void ExpectNothingChanged(const std::string& liveBefore) {
        EXPECT_TRUE(HoldsBytes(file, liveBefore));
        EXPECT_EQ(store.ledger.AssetList, HouseholdAssets());
        EXPECT_EQ(store.ledger.IncomeList, HouseholdIncomes());
        EXPECT_EQ(store.paths.DatabasePath, U16(file));
        ExpectConnectionWorks();
    }
};

TEST_F(RestoreTest, BackupMadeEarlierComesBackIntoTheCurrentFile) {
    const auto backup = dir.Path() / "kinvarlet_backup_20240305.db";
    ASSERT_TRUE(BackupData(store, U16(backup)));
    const std::string backupBytes = ReadBytes(backup);
    // Replace the contents after the backup; otherwise the file would already hold what is
    // expected below, and a restore that did nothing would pass.
    store.ledger.AssetList = OtherAssets();
    store.ledger.IncomeList.clear();
    ASSERT_TRUE(SaveAssets(store));
    ASSERT_TRUE(SaveIncomes(store));

    ASSERT_TRUE(RestoreFromDatabaseFile(store, U16(backup)));

    EXPECT_EQ(store.ledger.AssetList, HouseholdAssets());
    EXPECT_EQ(store.ledger.IncomeList, HouseholdIncomes());
    const auto current = ReadLists(file);
    EXPECT_EQ(current.assets, HouseholdAssets());
    EXPECT_EQ(current.incomes, HouseholdIncomes());
    EXPECT_EQ(store.paths.DatabasePath, U16(file));
    EXPECT_TRUE(HoldsBytes(backup, backupBytes)) << "the chosen file is only read";
    ExpectConnectionWorks();
}

TEST_F(RestoreTest, OlderFileGetsTheCurrentSchema) {
    // Another page size, only an asset table, no version stamp.
    const auto old = dir.Path() / "old.db";
    {
        OtherConnection other(old);
        other.Exec("PRAGMA page_size=1024;"
                   "CREATE TABLE assets(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL, "
                   "amount INTEGER NOT NULL, memo TEXT NOT NULL DEFAULT '');"
                   "INSERT INTO assets(ymd, amount, memo) VALUES(20200101, 100, 'old');");
    }
    ASSERT_TRUE(RestoreFromDatabaseFile(store, U16(old)));
    EXPECT_EQ(store.ledger.AssetList, (std::vector<AssetRecord>{Asset(2020, 1, 1, 100, u"old")}));
    EXPECT_TRUE(store.ledger.IncomeList.empty());
    store.ledger.IncomeList = {Income(2026, 1, 1, 5, 0)};
    EXPECT_TRUE(SaveIncomes(store)) << "the incomes table was added";
    OtherConnection check(file);
    EXPECT_EQ(check.Integer("PRAGMA user_version;"), 2);
}

// Each case names a chosen file that must be refused, leaving everything as it was.
struct RefusedCase {
    const char* name;
    // A function and not a path, because the file can be made only once the fixture and its
    // temporary folder exist. The test body calls it with itself.
    std::function<std::filesystem::path(RestoreTest&)> chosen;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoreRefusedTest : public RestoreTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RestoreRefusedTest, LeavesTheCurrentDataByteForByte) {
    const std::filesystem::path chosen = GetParam().chosen(*this);
    // Read after the chosen file is made, so that nothing done in preparing the case counts as a
    // change by the restore.
    const std::string liveBefore = ReadBytes(file);
    EXPECT_FALSE(RestoreFromDatabaseFile(store, U16(chosen)));
    ExpectNothingChanged(liveBefore);
}

std::filesystem::path WithBytes(RestoreTest& t, const std::string& name, const std::string& bytes) {
    const auto path = t.dir.Path() / name;
    WriteBytes(path, bytes);
    return path;
}

// Each function builds its file if need be and returns the path to choose. The first cases name
// the current file in different ways, the next give files that are no usable database of this
// program, and the later ones include databases that read well but could not be saved to.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreRefusedTest,
    ::testing::Values(
        RefusedCase{"CurrentFile", [](RestoreTest& t) { return t.file; }},
        RefusedCase{"CurrentFileThroughALink",
                    [](RestoreTest& t) {
                        const auto link = t.dir.Path() / "link.db";
                        std::filesystem::create_symlink(t.file, link);
                        return link;
                    }},
        RefusedCase{"CurrentFileThroughAHardLink",
                    [](RestoreTest& t) {
                        const auto link = t.dir.Path() / "hard.db";
                        // A hard link has nothing to resolve: both names are canonical paths, so
                        // only the identity of the file, its device and inode, tells that they are
                        // the same.
                        std::filesystem::create_hard_link(t.file, link);
                        return link;
                    }},
        RefusedCase{"CurrentFileSpelledAnotherWay",
                    [](RestoreTest& t) {
                        // The path goes through . and .. out of the temporary folder and back into
                        // it, ending at the current file, so comparing the text of the paths does
                        // not find the match.
                        return t.dir.Path() / "." / ".." / t.dir.Path().filename() / "kinvarlet.db";
                    }},
        RefusedCase{"TextFile",
                    [](RestoreTest& t) { return WithBytes(t, "notes.db", "2025,10,2,3080000\nhello\n"); }},
        RefusedCase{"EmptyFile", [](RestoreTest& t) { return WithBytes(t, "empty.db", ""); }},
        RefusedCase{"TruncatedDatabase",
                    [](RestoreTest& t) {
                        const auto whole = t.MakeLargeDatabase("whole.db");
                        const std::string bytes = ReadBytes(whole);
                        // The first half keeps the header and the schema page intact, while the
                        // header's page count speaks of pages that are gone.
                        return WithBytes(t, "truncated.db", bytes.substr(0, bytes.size() / 2));
                    }},
        RefusedCase{"DatabaseWithoutAnAssetTable",
                    [](RestoreTest& t) {
                        const auto path = t.dir.Path() / "other-program.db";
                        OtherConnection other(path);
                        other.Exec("CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('x');");
                        return path;
                    }},
        RefusedCase{"AssetTableOfAnotherShape",
                    [](RestoreTest& t) {
                        const auto path = t.dir.Path() / "shape.db";
                        OtherConnection other(path);
                        other.Exec(
                            "CREATE TABLE assets(day TEXT, yen INTEGER); INSERT INTO assets VALUES('x', 1);");
                        return path;
                    }},
        RefusedCase{"DamagedDatabase",
                    [](RestoreTest& t) {
                        const auto path = t.MakeLargeDatabase("damaged.db");
                        EXPECT_NE(DamageLastLeaf(path, "assets"), 0);
                        return path;
                    }},
        RefusedCase{"MissingFile", [](RestoreTest& t) { return t.dir.Path() / "missing.db"; }},
        // Files that read well but would leave every later save failing.
        RefusedCase{"IncomesIsAView",
                    [](RestoreTest& t) {
                        // A SELECT from a view works like one from a table, but SQLite refuses to
                        // insert into or delete from a view that has no INSTEAD OF trigger.
                        return t.Altered("view.db", "DROP TABLE incomes;"
                                                    "CREATE VIEW incomes AS SELECT * FROM assets;");
                    }},
        RefusedCase{"AssetsIsAView",
                    [](RestoreTest& t) {
                        return t.Altered("assets-view.db",
                                         "ALTER TABLE assets RENAME TO stored;"
                                         "CREATE VIEW assets AS SELECT * FROM stored;");
                    }},
        RefusedCase{"BreakdownLinesAreAView",
                    [](RestoreTest& t) {
                        return t.Altered("breakdown-view.db",
                                         "DROP TABLE asset_breakdown;"
                                         "CREATE VIEW asset_breakdown AS SELECT id, id AS asset_id, 0 AS position, "
                                         "memo AS account, amount FROM assets;");
                    }},
        RefusedCase{"TriggerOnBreakdownLines",
                    [](RestoreTest& t) {
                        // This trigger lets the insert itself succeed, so a save need not report
                        // an error, yet a single breakdown line saved would empty the assets
                        // table.
                        return t.Altered("breakdown-trigger.db",
                                         "CREATE TRIGGER spread AFTER INSERT ON asset_breakdown "
                                         "BEGIN DELETE FROM assets; END;");
                    }},
        RefusedCase{"SchemaEntryOfAnOddType",
                    [](RestoreTest& t) {
                        return t.Altered("odd-type.db", "PRAGMA writable_schema=ON;"
                                                        "UPDATE sqlite_master SET type='taBle' WHERE name='incomes';");
                    }},
        RefusedCase{"WriteVersionAbove2",
                    [](RestoreTest& t) {
                        const auto path = t.MakeOtherDatabase("write-version.db");
                        std::string bytes = ReadBytes(path);
                        // Byte 18 of the header is the write version and byte 19 the read version.
                        // With a write version above 2 SQLite still reads the file but treats it
                        // as read-only, so only writing would fail.
                        bytes[18] = 3;
                        return WithBytes(t, "write-version.db", bytes);
                    }},
        RefusedCase{"TriggerAbortingDeletes",
                    [](RestoreTest& t) {
                        return t.Altered("trigger-delete.db",
                                         "CREATE TRIGGER keep BEFORE DELETE ON assets "
                                         "BEGIN SELECT RAISE(ABORT, 'kept'); END;");
                    }},
        RefusedCase{"TriggerAbortingInserts",
                    [](RestoreTest& t) {
                        // The trigger names the table as Incomes; SQLite matches names without
                        // regard to ASCII case, so it fires on the incomes table all the same.
                        return t.Altered("trigger-insert.db",
                                         "CREATE TRIGGER \"no inserts\" BEFORE INSERT ON Incomes "
                                         "BEGIN SELECT RAISE(ABORT, 'none'); END;");
                    }},
        RefusedCase{"DatabaseOfAnotherProgram",
                    [](RestoreTest& t) { return t.Altered("application.db", "PRAGMA application_id=1234;"); }},
        RefusedCase{"AssetTableWithAColumnOfItsOwn",
                    [](RestoreTest& t) {
                        const auto path = t.dir.Path() / "extra-column.db";
                        OtherConnection other(path);
                        // owner is NOT NULL without a default, so an insert that names only the
                        // other columns fails on it.
                        other.Exec("CREATE TABLE assets(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT "
                                   "NULL, amount INTEGER NOT NULL, memo TEXT NOT NULL DEFAULT '', owner TEXT "
                                   "NOT NULL); INSERT INTO assets VALUES(1, 20240101, 1, '', 'someone');");
                        return path;
                    }},
        RefusedCase{"HotJournal", [](RestoreTest& t) { return t.WithHotJournal("hot.db"); }},
        // Sound to the quick check, but the date index misses the rows: its root is swapped with
        // that of an index over an empty table.
        RefusedCase{"IndexMissingItsRows",
                    [](RestoreTest& t) {
                        // Both root pages are well-formed index pages, so the structure holds;
                        // only comparing the index entries with the table rows shows that some are
                        // missing.
                        return t.Altered("index.db",
                                         "CREATE TABLE spare(x); CREATE INDEX spare_x ON spare(x);"
                                         "PRAGMA writable_schema=ON;"
                                         "UPDATE sqlite_master SET rootpage = CASE name "
                                         "  WHEN 'idx_assets_ymd' THEN (SELECT rootpage FROM sqlite_master "
                                         "                              WHERE name='spare_x') "
                                         "  ELSE (SELECT rootpage FROM sqlite_master WHERE name='idx_assets_ymd') "
                                         "END WHERE name IN ('idx_assets_ymd', 'spare_x');");
                    }},
        // Sound and readable on a connection of its own, but not on the program's, which has its
        // text encoding fixed by the current file.
        RefusedCase{"AnotherTextEncoding",
                    [](RestoreTest& t) {
                        const auto path = t.dir.Path() / "utf16.db";
                        {
                            OtherConnection other(path);
                            // SQLite fixes the encoding when the database is first written, so a
                            // table is created and dropped to settle it in the file before
                            // WriteLists adds the program's tables.
                            other.Exec("PRAGMA encoding='UTF-16le'; CREATE TABLE x(y); DROP TABLE x;");
                        }
                        EXPECT_TRUE(WriteLists(path, OtherAssets(), OtherIncomes()));
                        EXPECT_EQ(OtherConnection(path).Column("PRAGMA encoding;"),
                                  std::vector<std::string>{"UTF-16le"});
                        return path;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestoreTest, DiskFullPartWayLeavesTheOldContents) {
    // A chosen file of a few megabytes and a file-size limit far below it: the copy into the
    // current file breaks off, and the current file must roll back to what it held.
    const auto big = MakeOtherDatabase("big.db");
    {
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, U16(big)));
        std::vector<AssetRecord> many;
        for (int i = 0; i < 20000; ++i) {
            many.push_back(Asset(2000 + i / 400, 1, 1, i, std::u16string(60, u'm')));
        }
        ASSERT_TRUE(WriteWholeTable(db, many));
    }
    const std::string liveBefore = ReadBytes(file);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered; a process may raise it again up to the hard limit, which is
    // what puts it back below.
    small.rlim_cur = 256 * 1024;
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignored, the
    // write fails with an error instead, which is what SQLite has to deal with.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool restored = RestoreFromDatabaseFile(store, U16(big));
    // Limit and handler belong to the whole process, so both are put back before any check, since
    // a check that returned early or wrote to the file would otherwise run under them.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(restored);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "kinvarlet.db-journal"));
    ExpectNothingChanged(liveBefore);
}

TEST_F(RestoreTest, FailureAfterTheCopyPutsTheOldContentsBack) {
    const auto other = MakeOtherDatabase("other.db");
    // Every statement on the current connection is interrupted; the copies themselves run no
    // statements, so the copy goes through and the first read after it fails.
    sqlite3_progress_handler(store.db.get(), 1, [](void*) { return 1; }, nullptr);
    const bool restored = RestoreFromDatabaseFile(store, U16(other));
    // Taken off before the checks, as ExpectConnectionWorks runs statements on this same
    // connection.
    sqlite3_progress_handler(store.db.get(), 0, nullptr, nullptr);

    EXPECT_FALSE(restored);
    EXPECT_EQ(store.ledger.AssetList, HouseholdAssets());
    EXPECT_EQ(store.ledger.IncomeList, HouseholdIncomes());
    // Compared as records and not as bytes: the file was overwritten and then put back, so its
    // pages need not match.
    const auto current = ReadLists(file);
    EXPECT_EQ(current.assets, HouseholdAssets());
    EXPECT_EQ(current.incomes, HouseholdIncomes());
    ExpectConnectionWorks();
}

TEST_F(RestoreTest, ProvesTheFileOnCopiesInThePerUserFolder) {
    TempAppData appData;
    TempDir systemTemp;
    // TMPDIR points at an empty folder made for this test, so anything put in the system's
    // temporary place by way of that variable shows up there.
    const storetest::ScopedEnv tmpdir("TMPDIR", systemTemp.Path().string());
    const auto other = MakeOtherDatabase("other.db");
    std::vector<std::string> seen;
    // The callback runs while the restore is at work, when its folder can be seen; the checks
    // after the call see only that it is gone.
    ASSERT_TRUE(RestoreFromDatabaseFile(store, U16(other), [&] {
        for (const auto& entry : std::filesystem::directory_iterator(appData.UserFolder())) {
            seen.push_back(entry.path().filename().string().substr(0, 9));
            struct stat st {};
            EXPECT_EQ(stat(entry.path().c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "private, as the data are";
        }
        return true;
    }));
    EXPECT_EQ(seen, std::vector<std::string>{".restore-"});
    EXPECT_TRUE(storetest::FolderNames(systemTemp.Path()).empty()) << "nothing in the shared temporary folder";
    EXPECT_TRUE(storetest::FolderNames(appData.UserFolder()).empty()) << "and nothing left behind";
}

TEST_F(RestoreTest, FileInWalModeComesInWithARollbackJournal) {
    const auto other = MakeOtherDatabase("wal.db");
    {
        OtherConnection wal(other);
        // WAL mode is recorded in the file itself, so it is still set when the restore opens the
        // file after this connection has ended.
        EXPECT_EQ(wal.Column("PRAGMA journal_mode=WAL;"), std::vector<std::string>{"wal"});
    }
    ASSERT_TRUE(RestoreFromDatabaseFile(store, U16(other)));
    EXPECT_EQ(store.ledger.AssetList, OtherAssets());
    store.ledger.AssetList = HouseholdAssets();
    ASSERT_TRUE(SaveAssets(store));

    // The file alone holds every committed change, as a plain copy of it does.
    const std::string header = ReadBytes(file).substr(18, 2);
    EXPECT_EQ(header, std::string("\x01\x01", 2)) << "read and write versions of the rollback journal";
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    const auto copy = dir.Path() / "copy.db";
    std::filesystem::copy_file(file, copy);
    EXPECT_EQ(ReadLists(copy).assets, HouseholdAssets());
}

TEST_F(RestoreTest, WithoutAConnectionNothingIsRead) {
    const auto other = MakeOtherDatabase("other.db");
    CloseDatabase(store.db);
    EXPECT_FALSE(RestoreFromDatabaseFile(store, U16(other)));
    EXPECT_EQ(store.ledger.AssetList, HouseholdAssets());
}

struct CsvNameCase {
    std::u16string path;
    bool legacy;
};

class LegacyCsvNameTest : public ::testing::TestWithParam<CsvNameCase> {};

TEST_P(LegacyCsvNameTest, TellsAnOldCsvFileByItsEnding) {
    EXPECT_EQ(IsLegacyCsvPath(GetParam().path), GetParam().legacy);
}

// Only the end of the name counts, in upper or lower case. Something must come ahead of the
// ending, so .csv alone is no match, and data.csv.db ends in .db. The full-width letters are other
// characters and do not match either.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyCsvNameTest,
                         ::testing::Values(CsvNameCase{u"/home/a/data.csv", true},
                                           CsvNameCase{u"D:\\old\\DATA.CSV", true},
                                           CsvNameCase{u"x.Csv", true}, CsvNameCase{u"a.csv", true},
                                           CsvNameCase{u".csv", false}, CsvNameCase{u"csv", false},
                                           CsvNameCase{u"", false}, CsvNameCase{u"data.csv.db", false},
                                           CsvNameCase{u"data.cs", false}, CsvNameCase{u"datacsv", false},
                                           CsvNameCase{u"data.ｃｓｖ", false}));

class CsvRestoreTest : public RestoreTest {
public:
    // Oldest first on purpose: the list keeps the file's order.
    std::filesystem::path csv = dir.Path() / "DATA.CSV";
    void SetUp() override {
        RestoreTest::SetUp();
        // The heading line has no digits where the date should be, reads as zeros and is skipped,
        // so two snapshots remain.
        WriteBytes(csv, "2024,1,31,1000000,\"古い, 記録\"\n年,月,日,金額,メモ\n2025,6,30,2000000\n");
    }
};

TEST_F(CsvRestoreTest, AssetsBecomeExactlyTheFilesAndIncomesStay) {
    ASSERT_TRUE(RestoreFromLegacyCsv(store, U16(csv)));
    const std::vector<AssetRecord> expected{Asset(2024, 1, 31, 1000000, u"古い, 記録"),
                                            Asset(2025, 6, 30, 2000000)};
    EXPECT_EQ(store.ledger.AssetList, expected);
    EXPECT_EQ(store.ledger.IncomeList, HouseholdIncomes());
    const auto current = ReadLists(file);
    // The list keeps the file's order, 2024 before 2025, but loading from the table gives the
    // newest first, hence the swapped order.
    EXPECT_EQ(current.assets, (std::vector<AssetRecord>{expected[1], expected[0]}));
    EXPECT_EQ(current.incomes, HouseholdIncomes());
}

TEST_F(CsvRestoreTest, FailureLeavesListAndTableAsTheyWere) {
    const std::string liveBefore = ReadBytes(file);
    EXPECT_FALSE(RestoreFromLegacyCsv(store, U16(dir.Path() / "missing.csv")));
    ExpectNothingChanged(liveBefore);

    // Read again because the check above saved through the store, which may have changed the
    // bytes.
    const std::string savedBefore = ReadBytes(file);
    OtherConnection other(file);
    // BEGIN IMMEDIATE holds the write lock but lets others read. It is ended before the checks,
    // which themselves need to save.
    other.Exec("BEGIN IMMEDIATE;");
    EXPECT_FALSE(RestoreFromLegacyCsv(store, U16(csv))) << "the table cannot be written";
    other.Exec("COMMIT;");
    ExpectNothingChanged(savedBefore);
}

} // namespace

namespace {

// UTF-8 text in code page 932, as the asset export writes it.
std::string Cp932(const std::string& utf8) {
    const iconv_t cd = iconv_open("CP932", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8;
    // Enough room: each character takes at least one byte in UTF-8 and at most two in code page
    // 932.
    std::string out(in.size() * 2, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    EXPECT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<size_t>(-1)) << utf8;
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// A CSV file to restore from and what it restores: the snapshots in file order, or nothing when
// it must be refused.
struct CsvCase {
    const char* name;
    std::string bytes;
    std::optional<std::vector<AssetRecord>> restored;
};

void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvFileRestoreTest : public RestoreTest, public ::testing::WithParamInterface<CsvCase> {};

TEST_P(CsvFileRestoreTest, RestoresItsSnapshotsOrNothing) {
    const auto csv = dir.Path() / "chosen.csv";
    WriteBytes(csv, GetParam().bytes);
    const std::string liveBefore = ReadBytes(file);
    const bool restored = RestoreFromLegacyCsv(store, U16(csv));
    if (!GetParam().restored) {
        // An old file without a single valid line is refused, although ImportLegacyCsv itself
        // returns true for it: replacing the assets with nothing would wipe the current ones.
        EXPECT_FALSE(restored);
        ExpectNothingChanged(liveBefore);
        return;
    }
    ASSERT_TRUE(restored);
    EXPECT_EQ(store.ledger.AssetList, *GetParam().restored);
    EXPECT_EQ(store.ledger.IncomeList, HouseholdIncomes());
    // Holds because each case lists its snapshots newest first, the order in which the table is
    // read back.
    EXPECT_EQ(ReadLists(file).assets, *GetParam().restored) << "newest first in the file too";
}

const std::string ExportHeader = Cp932("日付,総資産,メモ\r\n");

// In an export a record ends at CR LF, so the lone LF in a memo stays part of it. One pair of
// quotes around the whole memo is stripped, so ""a,b"" becomes "a,b", while say "hi" keeps its
// own. Bad lines are skipped one by one and reading goes on: month 13, day 00, the amount 1e3, an
// amount beyond 64 bits (clamped in the old format, dropped here), an unquoted comma in the memo,
// and byte 81, which starts a two-byte character that CR cannot finish.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFileRestoreTest,
    ::testing::Values(
        CsvCase{"AssetExport",
                ExportHeader + Cp932("2026/04/03,3250000,\r\n"
                                     "2026/02/15,-5,給料日\r\n"
                                     "2025/10/02,7,\"現金, 預金\"\r\n"
                                     "2025/01/01,0,say \"hi\"\r\n"
                                     "2024/12/31,2,一行目\n二行目\r\n"
                                     "2024/12/30,3,\"\"a,b\"\"\r\n"
                                     "2024/12/29,4,～") +
                    "\r\n",
                std::vector<AssetRecord>{Asset(2026, 4, 3, 3250000), Asset(2026, 2, 15, -5, u"給料日"),
                                         Asset(2025, 10, 2, 7, u"現金, 預金"), Asset(2025, 1, 1, 0, u"say \"hi\""),
                                         Asset(2024, 12, 31, 2, u"一行目\n二行目"),
                                         Asset(2024, 12, 30, 3, u"\"a,b\""), Asset(2024, 12, 29, 4, u"～")}},
        CsvCase{"AssetExportSkipsWhatIsNoSnapshot",
                ExportHeader + Cp932("2026/13/01,1,\r\n"
                                     "2026/04/00,1,\r\n"
                                     "2026/04/03,1e3,\r\n"
                                     "2026/04/03,99999999999999999999,\r\n"
                                     "2026-04-03,1,\r\n"
                                     "2026/04/03,1,a,b\r\n"
                                     "2026/04/03\r\n"
                                     "\r\n"
                                     "2026/04/04,-9223372036854775808,x\r\n") +
                    std::string(2000, 'x') + "\r\n" + "\x81\r\n" + Cp932("2026/04/02,1,") + "\r\n",
                std::vector<AssetRecord>{Asset(2026, 4, 4, INT64_MIN, u"x"), Asset(2026, 4, 2, 1)}},
        CsvCase{"AssetExportWithoutSnapshots", ExportHeader, std::nullopt},
        CsvCase{"IncomeExport", Cp932("日付,金額,区分,メモ\r\n2026/04/25,250000,給与,\r\n"), std::nullopt},
        CsvCase{"OtherCsv", "name,age\r\nbob,3\r\n", std::nullopt},
        CsvCase{"EmptyFile", "", std::nullopt},
        CsvCase{"OldFileWithoutValidLines", "年,月,日,金額,メモ\n2025,13,1,1\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
