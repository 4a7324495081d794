#include "store/Backup.h"

#include "OpenStore.h"

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::FolderNames;
using storetest::HoldsBytes;
using storetest::HouseholdAssets;
using storetest::HouseholdIncomes;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WriteBytes;

class BackupTest : public storetest::OpenStoreTest {
protected:
    std::filesystem::path target = dir.Path() / "kinvarlet_backup_20240305.db";
};

TEST_F(BackupTest, CopyHoldsTheListsAndNothingElseIsLeftBeside) {
    // A change whose save failed must be in the copy as well.
    {
        OtherConnection other(file);
        other.Exec("BEGIN IMMEDIATE;");
        ASSERT_FALSE(RegisterAsset(store, Asset(2026, 5, 1, 3300000, u"新")));
        other.Exec("COMMIT;");
    }
    ASSERT_TRUE(BackupData(store, U16(target)));

    const auto copy = ReadLists(target);
    ASSERT_TRUE(copy.ok);
    EXPECT_EQ(copy.assets, store.ledger.AssetList);
    EXPECT_EQ(copy.incomes, HouseholdIncomes());
    EXPECT_EQ(ReadLists(file).assets, store.ledger.AssetList) << "the saves come first";
    EXPECT_EQ(FolderNames(dir.Path()),
              (std::set<std::string>{"kinvarlet.db", "kinvarlet_backup_20240305.db"}));
    ExpectConnectionWorks();
}

TEST_F(BackupTest, ReplacesAnEarlierBackupOfTheSameName) {
    ASSERT_TRUE(BackupData(store, U16(target)));
    store.ledger.AssetList = {Asset(2027, 1, 1, 1)};
    store.ledger.IncomeList.clear();
    ASSERT_TRUE(SaveAssets(store));
    ASSERT_TRUE(SaveIncomes(store));
    ASSERT_TRUE(BackupData(store, U16(target)));
    const auto copy = ReadLists(target);
    EXPECT_EQ(copy.assets, store.ledger.AssetList);
    EXPECT_TRUE(copy.incomes.empty());
}

TEST_F(BackupTest, CopyOfAnUnsavedDatabaseIsADatabase) {
    // The copy comes from the connection, not the file: a plain file copy would do as well only
    // because the saves have just run, the backup does not depend on that.
    ASSERT_TRUE(BackupDatabase(store.db, store.paths.DatabasePath, U16(target)));
    OtherConnection check(target);
    EXPECT_EQ(check.Column("PRAGMA quick_check;"), std::vector<std::string>{"ok"});
    EXPECT_EQ(check.Integer("PRAGMA user_version;"), 2);
}

// Each case arranges a failure that lasts as long as the object it returns; the earlier backup at
// the target must come through intact, no temporary file may stay behind and the live connection
// must go on working.
struct FailureCase {
    const char* name;
    std::function<std::shared_ptr<void>(BackupTest&)> arrange;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// A file-size limit for the process, as a full disk would impose, lifted when it goes away.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then just fails
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit previous_{};
    void (*oldHandler_)(int) = nullptr;
};

class BackupFailureTest : public BackupTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BackupFailureTest, KeepsAnEarlierFileOfThatNameIntact) {
    const std::string earlier = "an earlier backup\n";
    WriteBytes(target, earlier);
    std::shared_ptr<void> failure = GetParam().arrange(*this);
    const auto namesBefore = FolderNames(dir.Path());
    const std::string liveBefore = ReadBytes(file);

    EXPECT_FALSE(BackupDatabase(store.db, store.paths.DatabasePath, U16(target)));
    failure.reset();

    EXPECT_EQ(ReadBytes(target), earlier);
    EXPECT_EQ(FolderNames(dir.Path()), namesBefore);
    EXPECT_TRUE(HoldsBytes(file, liveBefore));
    ExpectConnectionWorks();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupFailureTest,
    ::testing::Values(FailureCase{"SourceLockedByAnotherProgram",
                                  [](BackupTest& t) -> std::shared_ptr<void> {
                                      auto other = std::make_shared<OtherConnection>(t.file);
                                      other->Exec("BEGIN EXCLUSIVE;");
                                      return other;
                                  }},
                      FailureCase{"DiskFullPartWay",
                                  [](BackupTest& t) -> std::shared_ptr<void> {
                                      // A database of a few megabytes and a limit far below it: the copy
                                      // breaks off after part of the file has been written.
                                      std::vector<AssetRecord> many;
                                      for (int i = 0; i < 20000; ++i) {
                                          many.push_back(
                                              Asset(2000 + i / 400, 1, 1, i, std::u16string(60, u'm')));
                                      }
                                      t.store.ledger.AssetList = many;
                                      EXPECT_TRUE(SaveAssets(t.store));
                                      EXPECT_GT(std::filesystem::file_size(t.file), 1024u * 1024u);
                                      return std::make_shared<FileSizeLimit>(256 * 1024);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, TargetThatIsTheLiveFileUnderAnotherNameIsRefused) {
    const auto link = dir.Path() / "link.db";
    std::filesystem::create_symlink(file, link);
    const std::string liveBefore = ReadBytes(file);
    for (const auto& spelling : {file, link, dir.Path() / "." / "kinvarlet.db"}) {
        EXPECT_FALSE(BackupDatabase(store.db, store.paths.DatabasePath, U16(spelling))) << spelling;
    }
    EXPECT_TRUE(HoldsBytes(file, liveBefore));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    ExpectConnectionWorks();
}

TEST_F(BackupTest, WithoutAConnectionNothingIsWritten) {
    WriteBytes(target, "earlier");
    CloseDatabase(store.db);
    EXPECT_FALSE(BackupData(store, U16(target)));
    EXPECT_EQ(ReadBytes(target), "earlier");
}

TEST_F(BackupTest, TargetThatIsAFolderStaysAFolder) {
    std::filesystem::create_directory(target);
    WriteBytes(target / "inside.txt", "kept");
    EXPECT_FALSE(BackupData(store, U16(target)));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(ReadBytes(target / "inside.txt"), "kept");
    EXPECT_EQ(FolderNames(dir.Path()),
              (std::set<std::string>{"kinvarlet.db", "kinvarlet_backup_20240305.db"}));
}

TEST_F(BackupTest, TargetInAMissingFolderFails) {
    EXPECT_FALSE(BackupData(store, U16(dir.Path() / "missing" / "b.db")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

} // namespace

} // namespace kinvarlet
