// The history lists' table model: rows read from the list on demand, headings and roles.
#include "panels/entry/EntryListModel.h"

#include "support/EntryTestUtil.h"

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The last value of a column decides its alignment: false puts cells to the left, true centres
// both the cells and the heading.
const ListColumn Columns[] = {{u"日付", 90, false}, {u"編集", 56, true}};

class EntryListModelTest : public ::testing::Test {
protected:
    // Declared before the model, whose callbacks read it through this, so it exists before the
    // model is built and outlives it. The tests change it directly to play the part of the list.
    std::vector<int> values{5, -3};
    EntryListModel model{Columns,
                         {[this] { return values.size(); },
                          [this](size_t row, int column) {
                              return column == 0 ? Utf8ToUtf16(std::to_string(values[row])) : u"編集";
                          },
                          [this](size_t row, int column) -> std::optional<Tone> {
                              // Only a negative number in the first column gets a tone; every
                              // other cell returns nullopt and so has no colour of its own.
                              if (column == 0 && values[row] < 0) {
                                  return Tone::Fall;
                              }
                              return std::nullopt;
                          }},
                         nullptr};
};

TEST_F(EntryListModelTest, CellsAreReadFromTheListWhenAsked) {
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("5"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("編集"));
    // Without a tone the role yields an invalid value, which leaves the text colour to the view.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
    // Row 1 holds -3, so its tone is Fall, and this is the colour the model gives for it.
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(170, 0, 0));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    // Compared as a whole, so an editable flag would fail the test too.
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

TEST_F(EntryListModelTest, HeadingsAndTheirAlignment) {
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("日付"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("編集"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    // Section 2 is one past the last of the two columns.
    EXPECT_FALSE(model.headerData(2, Qt::Horizontal).isValid());
}

TEST_F(EntryListModelTest, ResetFollowsTheListAndCellsOutsideAreEmpty) {
    // Changing the vector tells the model's listeners nothing; Reset must emit the signal that
    // makes a view read the rows again. The spy has to be connected before that call.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    values = {1, 2, 3};
    model.Reset();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QStringLiteral("3"));
    values.clear();
    model.Reset();
    EXPECT_EQ(model.rowCount(), 0);
    // The list is empty now, so even the first cell lies outside it and must give an invalid value
    // rather than reach into the vector.
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
}

TEST(FormatSlashDate, PadsLikeTheListsAndFiles) {
    // Years are padded to four digits, months and days to two. Padding is a minimum: 987 gains a
    // zero, while 12345 keeps all five digits.
    EXPECT_EQ(entrytest::U8(FormatSlashDate(2026, 4, 3)), "2026/04/03");
    EXPECT_EQ(entrytest::U8(FormatSlashDate(987, 12, 31)), "0987/12/31");
    EXPECT_EQ(entrytest::U8(FormatSlashDate(12345, 1, 1)), "12345/01/01");
}

} // namespace
