// The dashboard follows every change made in the income panel: its income card and the income
// and spending of its spending card, as the whole program shows them.
#include "panels/incomes/IncomePanel.h"

#include "app/Navigation.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/dashboard/SpendingCard.h"
#include "support/EntryPanelDriver.h"
#include "tools/shot/TextRecorder.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// The program on its first start (the sample data), on 2026-04-15, showing the income panel.
class IncomeDashboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.Window().show();
        app.Window().ShowPanel(PanelIncomeInput);
        ui = std::make_unique<EntryPanelDriver>(*app.Window().Incomes());
    }

    // What the dashboard paints now: the income card's figure and count, and the spending card's
    // income, asset change and spending, each checked against the cards computed from the lists.
    struct Shown {
        QString incomeCard;
        QString incomeCount;
        QString incomeTile;
        QString spendingTile;
    };
    Shown DashboardShows() {
        DashboardPanel& dashboard = *app.Window().Dashboard();
        const QList<RecordedText> texts = RecordTexts(dashboard);
        const auto painted = [&texts](const std::u16string& text) {
            const QString q = QString::fromStdU16String(text);
            EXPECT_FALSE(FindTexts(texts, q).isEmpty()) << q.toStdString() << " is not painted";
            return q;
        };
        const CardText& card = dashboard.Cards()[2];
        const SpendingCard spending = ComputeSpendingCard(app.Store().ledger, 2026, 4);
        return {painted(card.value), painted(card.sub), painted(spending.tiles[0].value),
                painted(spending.tiles[2].value)};
    }

    TestApp app;
    std::unique_ptr<EntryPanelDriver> ui;
};

// April's incomes on the sample data are 250,000 (04/25) and 70,000 (04/05); the newest snapshot,
// 04/03, cuts the spending card off, so only income up to 04/03 counts there, against an asset
// change of ＋￥3,617 from 04/01.
TEST_F(IncomeDashboardTest, IncomeAndSpendingCardsFollowEveryChange) {
    const auto expectShown = [this](const char* step, const char* card, const char* count, const char* tile,
                                    const char* spending) {
        SCOPED_TRACE(step);
        const Shown shown = DashboardShows();
        EXPECT_EQ(shown.incomeCard, QString::fromUtf8(card));
        EXPECT_EQ(shown.incomeCount, QString::fromUtf8(count));
        EXPECT_EQ(shown.incomeTile, QString::fromUtf8(tile));
        EXPECT_EQ(shown.spendingTile, QString::fromUtf8(spending));
    };
    expectShown("first start", "￥320,000", "2026/04 累計・2件", "￥0", "−￥3,617");

    ui->Enter(2026, 4, 2, QStringLiteral("30000"));
    expectShown("registered", "￥350,000", "2026/04 累計・3件", "￥30,000", "￥26,383");

    ASSERT_EQ(ui->Cell(2, 0), QStringLiteral("2026/04/02"));
    ui->ClickCell(2, 4);
    ui->Amount()->setText(QStringLiteral("40000"));
    ui->Click(ui->Register());
    expectShown("amount updated", "￥360,000", "2026/04 累計・3件", "￥40,000", "￥36,383");

    ui->ClickCell(2, 4);
    ui->PickDate(2026, 4, 20);
    ui->Click(ui->Register());
    expectShown("moved after the cut-off", "￥360,000", "2026/04 累計・3件", "￥0", "−￥3,617");

    ASSERT_EQ(ui->Cell(1, 0), QStringLiteral("2026/04/20"));
    ui->ClickCell(1, 5);
    expectShown("deleted", "￥320,000", "2026/04 累計・2件", "￥0", "−￥3,617");
    EXPECT_EQ(app.dialogs.Messages().size(), 4u);
}

} // namespace

} // namespace kinvarlet
