/*
 * Turns newest-first snapshots into the rows of the recent list and checks them first as plain row
 * values, then through the table model that serves them. Each row's change is measured against the
 * next older snapshot. The model reads the ledger's list through RecentRows, so after the list
 * changes, Reset has to be called before the model is asked again.
 */
#include "panels/dashboard/RecentList.h"
#include "ui/ReportListModel.h"

#include "DashboardTestData.h"

#include <QColor>

#include <gtest/gtest.h>

#include <vector>

namespace kinvarlet {

namespace {

const Tone Green = Tone::Rise;
const Tone Red = Tone::Fall;

} // namespace

// GoogleTest finds this printer through the namespace of RecentRow, so it cannot move into the
// unnamed namespace below.
void PrintTo(const RecentRow& r, std::ostream* os) {
    *os << Utf8(r.date) << " | " << Utf8(r.amount) << " | " << Utf8(r.change) << " | " << Utf8(r.memo);
}

namespace {

// Seven snapshots, newest first; the sixth and seventh are never shown.
std::vector<AssetRecord> SevenSnapshots() {
    // The amounts cover each kind of change: none from June to July, up and down by 12,345 around
    // May, up 50,000 in April, and down 10,000 in March against the hidden February.
    return {Asset(2024, 7, 1, 2300000, u"七月"),
            Asset(2024, 6, 1, 2300000),
            Asset(2024, 5, 1, 2287655),
            Asset(2024, 4, 1, 2300000),
            Asset(2024, 3, 1, 2250000),
            Asset(2024, 2, 1, 2260000),
            Asset(2024, 1, 1, 1000)};
}

std::vector<RecentRow> Rows(const std::vector<AssetRecord>& assets) {
    std::vector<RecentRow> rows;
    // The row count is the limit for valid indexes, so RecentListRow is never asked for a row
    // beyond it.
    for (size_t i = 0; i < RecentListRowCount(assets); ++i) {
        rows.push_back(RecentListRow(assets, i));
    }
    return rows;
}

TEST(RecentList, NoSnapshotsNoRows) {
    EXPECT_EQ(RecentListRowCount({}), 0u);
}

TEST(RecentList, ThreeSnapshotsTheOldestWithoutChange) {
    const std::vector<AssetRecord> assets = {Asset(2024, 5, 5, 2150000, u"ボーナス前"),
                                             Asset(2024, 4, 10, 2105000), Asset(2024, 3, 20, 2000000)};
    // 2,150,000 - 2,105,000 gives the 45,000 of the first row. The last has nothing older to
    // compare with, so it gets a dash and no tone.
    EXPECT_EQ(Rows(assets), (std::vector<RecentRow>{
                                {u"2024/05/05", u"￥2,150,000", u"▲ ＋￥45,000", u"ボーナス前", Green},
                                {u"2024/04/10", u"￥2,105,000", u"▲ ＋￥105,000", u"", Green},
                                {u"2024/03/20", u"￥2,000,000", u"―", u"", std::nullopt},
                            }));
}

TEST(RecentList, SevenSnapshotsShowFiveTheFifthComparedWithTheSixth) {
    // March compares with February, 2,250,000 - 2,260,000 = -10,000, so changes come from the full
    // list and not from the five rows shown. An unchanged total gives a dash here, whereas the
    // summary card shows a rise of ￥0.
    EXPECT_EQ(Rows(SevenSnapshots()), (std::vector<RecentRow>{
                                          {u"2024/07/01", u"￥2,300,000", u"―", u"七月", std::nullopt},
                                          {u"2024/06/01", u"￥2,300,000", u"▲ ＋￥12,345", u"", Green},
                                          {u"2024/05/01", u"￥2,287,655", u"▼ −￥12,345", u"", Red},
                                          {u"2024/04/01", u"￥2,300,000", u"▲ ＋￥50,000", u"", Green},
                                          {u"2024/03/01", u"￥2,250,000", u"▼ −￥10,000", u"", Red},
                                      }));
}

TEST(RecentRows, ServeTheRowsHeadingsAndColoursOfTheLedger) {
    Ledger ledger;
    // Built while the list is still empty: the rows that appear later show that it follows the
    // list and does not keep its first contents. The ledger must therefore outlive it.
    const RecentRows recentRows(ledger.AssetList);
    ReportListModel model(RecentListColumns, recentRows, nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 4);
    const QStringList headings = {QStringLiteral("日付"), QStringLiteral("総資産"), QStringLiteral("前回比"),
                                  QStringLiteral("メモ")};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), headings[c]);
    }

    ledger.AssetList = SevenSnapshots();
    model.Reset();
    // The loop below indexes five rows, so a wrong count must stop the test first.
    ASSERT_EQ(model.rowCount(), 5);
    const std::vector<RecentRow> rows = Rows(ledger.AssetList);
    for (int r = 0; r < 5; ++r) {
        const RecentRow& row = rows[static_cast<size_t>(r)];
        const std::u16string texts[] = {row.date, row.amount, row.change, row.memo};
        for (int c = 0; c < 4; ++c) {
            const QModelIndex index = model.index(r, c);
            EXPECT_EQ(model.data(index).toString(), QString::fromStdU16String(texts[c])) << r << "," << c;
            EXPECT_FALSE(model.flags(index).testFlag(Qt::ItemIsEditable));
            EXPECT_TRUE(model.flags(index).testFlag(Qt::ItemIsSelectable));
            // The change column's colour depends on the row, so it is checked separately after the
            // loop.
            if (c != RecentListChangeColumn) {
                EXPECT_FALSE(model.data(index, Qt::ForegroundRole).isValid()) << r << "," << c;
            }
        }
    }
    // Only the change column is coloured, and only for arrows.
    EXPECT_FALSE(model.data(model.index(0, 2), Qt::ForegroundRole).isValid());
    // June is above May and takes the rise colour; May is below April and takes the fall colour.
    EXPECT_EQ(model.data(model.index(1, 2), Qt::ForegroundRole).value<QColor>(), QColor(42, 122, 42));
    EXPECT_EQ(model.data(model.index(2, 2), Qt::ForegroundRole).value<QColor>(), QColor(170, 0, 0));

    // A reset follows the Ledger again.
    ledger.AssetList.resize(1);
    model.Reset();
    EXPECT_EQ(model.rowCount(), 1);
    // July showed a dash before because nothing had changed; now it shows one because no older
    // snapshot is left.
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("―"));
    EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
}

} // namespace

} // namespace kinvarlet
