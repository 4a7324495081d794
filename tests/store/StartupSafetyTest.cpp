// Start-ups that must not write: a file that cannot be read whole, a damaged file, a setting that
// was cut short; and start-ups that must not hang or land elsewhere.
#include "store/IniFile.h"
#include "store/Startup.h"

#include "StoreTestSupport.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kinvarlet {

namespace {

using storetest::DamageLastLeaf;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::StepThrough;
using storetest::U16;
using storetest::WriteAssets;
using storetest::WriteBytes;

class StartupSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }

    std::filesystem::path Db() const { return folder / "kinvarlet.db"; }

    // A start that fails and leaves the database and config.ini exactly as they were.
    void ExpectFailedStartWritesNothing(const std::filesystem::path& db, StartFailure failure) {
        const std::string before = ReadBytes(db);
        const bool hadConfig = std::filesystem::exists(folder / "config.ini");
        const std::string config = hadConfig ? ReadBytes(folder / "config.ini") : "";
        const StartResult started = StartData(store);
        EXPECT_EQ(started.failure, failure);
        EXPECT_FALSE(store.db);
        EXPECT_TRUE(store.ledger.AssetList.empty());
        EXPECT_EQ(ReadBytes(db), before) << "the database file was written";
        EXPECT_FALSE(std::filesystem::exists(db.string() + "-journal"));
        EXPECT_EQ(std::filesystem::exists(folder / "config.ini"), hadConfig);
        if (hadConfig) {
            EXPECT_EQ(ReadBytes(folder / "config.ini"), config);
        }
    }

    TempAppData appData;
    std::filesystem::path folder = appData.UserFolder();
    DataStore store;
};

// A file that opens but whose tables cannot be read as the program reads them. Each lacks the
// other table and the version stamp, which the start-up would otherwise add.
struct UnreadableCase {
    const char* name;
    const char* sql;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableTableTest : public StartupSafetyTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTableTest, FirstStartFailsWithoutSchemaOrConfig) {
    {
        OtherConnection other(Db());
        other.Exec(GetParam().sql);
    }
    ExpectFailedStartWritesNothing(Db(), StartFailure::CannotOpen);
    OtherConnection check(Db());
    EXPECT_EQ(check.Integer("PRAGMA user_version;"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTableTest,
    ::testing::Values(
        UnreadableCase{"AssetsWithoutMemo", "CREATE TABLE assets(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                            "ymd INTEGER NOT NULL, amount INTEGER NOT NULL);"
                                            "INSERT INTO assets(ymd, amount) VALUES(20260403, 3250000);"},
        UnreadableCase{"IncomesWithoutCategory",
                       "CREATE TABLE incomes(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL, "
                       "amount INTEGER NOT NULL, memo TEXT NOT NULL DEFAULT '');"
                       "INSERT INTO incomes(ymd, amount) VALUES(20260425, 250000);"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSafetyTest, DamageOnlyAWriteWouldMeetIsCaughtAtStart) {
    {
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, U16(Db())));
        ASSERT_TRUE(WriteAssets(db, {Asset(2026, 4, 3, 3250000), Asset(2025, 10, 2, 3080000)}));
    }
    WriteBytes(folder / "config.ini", "[Settings]\nSavePath=" + Db().string() + "\n");
    // The table of AUTOINCREMENT counters is read by nothing but written by every save.
    ASSERT_NE(DamageLastLeaf(Db(), "sqlite_sequence"), 0);
    const auto loaded = StepThrough(Db(), "SELECT ymd, amount, memo FROM assets ORDER BY ymd DESC, id DESC;");
    ASSERT_FALSE(loaded.error);
    ASSERT_EQ(loaded.rows, 2);
    {
        OtherConnection other(Db());
        ASSERT_NE(sqlite3_exec(other.get(),
                               "BEGIN IMMEDIATE; DELETE FROM assets; "
                               "INSERT INTO assets(ymd, amount) VALUES(1, 1); COMMIT;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_exec(other.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    ExpectFailedStartWritesNothing(Db(), StartFailure::Damaged); // and no copy to offer
}

TEST_F(StartupSafetyTest, LegacyFileThatIsAFifoDoesNotBlock) {
    const auto fifo = folder / "data.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto started = std::async(std::launch::async, [this] { return static_cast<bool>(StartData(store)); });
    if (started.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the start-up waits on the FIFO";
        // A writer that comes and goes ends the reader's wait, so the test can end.
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            close(fd);
        }
    }
    EXPECT_TRUE(started.get());
    EXPECT_EQ(store.ledger.AssetList.size(), 4u) << "the sample data, nothing imported";
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST_F(StartupSafetyTest, SavePathCutAtTheReadLimitIsNeverCreated) {
    // The real database lies at a path of 300 units; config.ini gives back only 259 of them.
    std::filesystem::path real = folder;
    while (real.string().size() < 240) {
        real /= std::string(40, 'd');
    }
    std::filesystem::create_directories(real);
    real /= std::string(300 - real.string().size() - 4, 'k') + ".db";
    ASSERT_EQ(U16(real).size(), 300u);
    {
        DatabaseHandle db;
        ASSERT_TRUE(OpenDatabase(db, U16(real)));
        ASSERT_TRUE(WriteAssets(db, {Asset(2026, 4, 3, 3250000, u"本物")}));
    }
    WriteBytes(folder / "config.ini", "[Settings]\nSavePath=" + real.string() + "\n");
    const std::filesystem::path cut = real.string().substr(0, IniValueCapacity);

    ExpectFailedStartWritesNothing(real, StartFailure::CannotOpen);
    EXPECT_FALSE(std::filesystem::exists(cut));
    EXPECT_FALSE(std::filesystem::exists(cut.string() + ".lock"));
}

TEST_F(StartupSafetyTest, RelativeSavePathLiesInThePerUserFolder) {
    WriteBytes(folder / "config.ini", "[Settings]\nSavePath=family.db\n");
    TempDir elsewhere;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    StartQuestions questions;
    questions.missingDatabase = [](const std::u16string&) { return MissingDatabaseAnswer::Create; };
    const bool started = static_cast<bool>(StartData(store, questions));
    std::filesystem::current_path(previous);

    ASSERT_TRUE(started);
    EXPECT_EQ(store.paths.DatabasePath, U16(folder / "family.db"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "family.db"));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
}

} // namespace

} // namespace kinvarlet
