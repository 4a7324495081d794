#include "app/Application.h"
#include "app/MainWindow.h"
#include "support/FakeDialogs.h"
#include "support/FixedClock.h"
#include "support/TempAppData.h"

#include <QApplication>
#include <QString>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A second connection to the database file, as another program would open it.
class OtherConnection {
public:
    explicit OtherConnection(const std::u16string& path) {
        const std::string utf8 = QString::fromStdU16String(path).toStdString();
        EXPECT_EQ(sqlite3_open_v2(utf8.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << utf8;
    }
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // The rows of a query, each as its columns joined with '|'.
    std::vector<std::string> Rows(const char* sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr), SQLITE_OK) << sql;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                if (c) {
                    row += '|';
                }
                row += text ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

const std::vector<std::string> SampleAssets{"20260403|3250000|", "20260215|3165000|給料日", "20260110|3200000|",
                                            "20251002|3080000|"};
const std::vector<std::string> SampleIncomes{"20260425|250000|0|", "20260405|70000|1|業務委託",
                                             "20260325|250000|0|", "20260225|250000|0|"};
constexpr const char* AssetRows = "SELECT ymd, amount, memo FROM assets ORDER BY id;";
constexpr const char* IncomeRows = "SELECT ymd, amount, category, memo FROM incomes ORDER BY id;";

bool AnyMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<MainWindow*>(w)) {
            return true;
        }
    }
    return false;
}

TEST(Startup, UnopenableDatabaseShowsOneMessageAndNoWindow) {
    TempAppData appData;
    const std::filesystem::path missing = appData.Root() / "missing" / "deeper" / "still";
    std::filesystem::create_directories(appData.UserFolder());
    const std::string config = "[Settings]\nSavePath=" + (missing / "kinvarlet.db").string() + "\n";
    std::ofstream(appData.UserFolder() / "config.ini") << config;

    FakeDialogs dialogs;
    FixedClock clock;
    Application app(dialogs, clock);
    EXPECT_FALSE(app.Start());

    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const MessageCall& message = dialogs.Messages().front();
    EXPECT_EQ(message.owner, nullptr);
    EXPECT_EQ(message.caption, u"Kinvarlet"_s);
    EXPECT_EQ(message.text, u"データベースを開けませんでした。"_s);
    EXPECT_EQ(message.icon, MessageIcon::Error);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(app.Window(), nullptr);
    EXPECT_FALSE(AnyMainWindow());
    // Nothing written: no folder, no database, config.ini as it was.
    EXPECT_FALSE(std::filesystem::exists(appData.Root() / "missing"));
    EXPECT_EQ(ReadFile(appData.UserFolder() / "config.ini"), config);
}

TEST(Startup, FirstStartSeedsTheSampleDataBeforeTheWindowExists) {
    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock;
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.Window(), nullptr);
    EXPECT_FALSE(app.Window()->isVisible()); // the caller shows it
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(app.Store().ledger.AssetList.size(), 4u);
    EXPECT_EQ(app.Store().ledger.IncomeList.size(), 4u);
    EXPECT_EQ(app.Context().fonts.FontLarge.pixelSize(), 20);
    OtherConnection db(app.Store().paths.DatabasePath);
    EXPECT_EQ(db.Rows(AssetRows), SampleAssets);
    EXPECT_EQ(db.Rows(IncomeRows), SampleIncomes);
    EXPECT_TRUE(std::filesystem::exists(appData.UserFolder() / "config.ini"));
}

TEST(Shutdown, ClosingTheWindowRewritesBothTables) {
    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock;
    Application app(dialogs, clock);
    ASSERT_TRUE(app.Start());
    const std::u16string path = app.Store().paths.DatabasePath;
    {
        OtherConnection db(path);
        db.Exec("DELETE FROM assets; DELETE FROM incomes;");
        ASSERT_TRUE(db.Rows(AssetRows).empty());
    }
    EXPECT_TRUE(app.Window()->close());
    EXPECT_FALSE(app.Store().db); // closed
    OtherConnection db(path);
    EXPECT_EQ(db.Rows(AssetRows), SampleAssets);
    EXPECT_EQ(db.Rows(IncomeRows), SampleIncomes);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(Shutdown, GoingAwayWithTheWindowOpenSavesToo) {
    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock;
    std::u16string path;
    {
        Application app(dialogs, clock);
        ASSERT_TRUE(app.Start());
        path = app.Store().paths.DatabasePath;
        OtherConnection db(path);
        db.Exec("DELETE FROM assets; DELETE FROM incomes;");
    }
    OtherConnection db(path);
    EXPECT_EQ(db.Rows(AssetRows), SampleAssets);
    EXPECT_EQ(db.Rows(IncomeRows), SampleIncomes);
}

} // namespace
