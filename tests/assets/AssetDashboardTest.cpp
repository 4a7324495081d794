// The dashboard follows the asset panel's changes, as the whole program shows them.
#include "panels/assets/AssetPanel.h"

#include "app/Navigation.h"
#include "panels/dashboard/DashboardPanel.h"
#include "support/EntryPanelDriver.h"
#include "tools/shot/TextRecorder.h"
#include "ui/ControlName.h"

#include <QAbstractItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// The sample data of a first start: the newest snapshot is 2026/04/03 at ￥3,250,000.
TEST(AssetDashboardTest, TotalsAndRecentListFollowAnUpdateToAnOlderDate) {
    // Changing a record's date can change which snapshot is the newest. The test first makes a new
    // newest one, then moves it back in time and expects the total and the recent list to follow.
    TestApp app;
    ASSERT_TRUE(app.Start());
    app.Window().show();
    app.Window().ShowPanel(PanelAssetInput);
    EntryPanelDriver ui(*app.Window().Assets());
    DashboardPanel& dashboard = *app.Window().Dashboard();
    const QAbstractItemModel& recent = *dashboard.findChild<QTableView*>(ControlName(IdRecentList))->model();
    // Checks two things at once: the value the card holds, and that the dashboard really paints
    // that text. A correct value that is not drawn therefore fails too.
    const auto totalCard = [&dashboard] {
        const QString value = QString::fromStdU16String(dashboard.Cards()[0].value);
        EXPECT_FALSE(FindTexts(RecordTexts(dashboard), value).isEmpty())
            << value.toStdString() << " not painted";
        return value;
    };
    const auto recentDate = [&recent](int row) { return recent.index(row, 0).data().toString(); };

    ui.Enter(2026, 4, 10, QStringLiteral("3300000"));
    EXPECT_EQ(totalCard(), QStringLiteral("￥3,300,000"));
    EXPECT_EQ(recentDate(0), QStringLiteral("2026/04/10"));

    // Column 4 is the edit cell. Only the date is then changed, so the record keeps its
    // ￥3,300,000.
    ui.ClickCell(0, 4);
    ui.PickDate(2026, 3, 1);
    ui.Click(ui.Register());
    EXPECT_EQ(ui.Cell(0, 0), QStringLiteral("2026/04/03"));
    EXPECT_EQ(ui.Cell(1, 0), QStringLiteral("2026/03/01"));
    // The moved record now lies behind 04/03, so the total goes back to that snapshot's amount
    // although the larger one is still stored.
    EXPECT_EQ(totalCard(), QStringLiteral("￥3,250,000"));
    EXPECT_EQ(recentDate(0), QStringLiteral("2026/04/03"));
    EXPECT_EQ(recentDate(1), QStringLiteral("2026/03/01"));
}

} // namespace

} // namespace kinvarlet
