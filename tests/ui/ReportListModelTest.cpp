// The report lists' table model: rows read on demand, headings and roles.
#include "ui/ReportListModel.h"

#include "store/Utf.h"

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

// The second column is the action one: its heading and cells are expected centred, while the
// first, which names no kind, has left-aligned cells.
const ReportColumn Columns[] = {{u"日付", 90}, {u"編集", 56, ReportColumnKind::Action}};

// Numbers, the negative ones in the falling tone, and an action word.
class NumberRows final : public ReportRows {
public:
    size_t RowCount() const override { return values.size(); }
    std::u16string CellText(size_t row, int column) const override {
        return column == 0 ? Utf8ToUtf16(std::to_string(values[row])) : u"編集";
    }
    std::optional<Tone> CellTone(size_t row, int column) const override {
        if (column == 0 && values[row] < 0) {
            return Tone::Fall;
        }
        return std::nullopt;
    }

    std::vector<int> values{5, -3};
};

class ReportListModelTest : public ::testing::Test {
protected:
    NumberRows rows;
    // Refers to the vector inside rows, so a test changes the very data the model reads. It must
    // stay declared after rows, as members are initialised in order.
    std::vector<int>& values = rows.values;
    ReportListModel model{Columns, rows, nullptr};
};

TEST_F(ReportListModelTest, CellsAreReadFromTheListWhenAsked) {
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("5"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("編集"));
    // Row 0 holds 5, so CellTone gives no tone and the model answers with an invalid variant
    // instead of a colour. Row 1 holds -3 and gets the falling tone.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(170, 0, 0));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

TEST_F(ReportListModelTest, HeadingsAndTheirAlignment) {
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("日付"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("編集"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    // Two columns exist, so section 2 is the first one past the end.
    EXPECT_FALSE(model.headerData(2, Qt::Horizontal).isValid());
}

TEST_F(ReportListModelTest, ResetFollowsTheListAndCellsOutsideAreEmpty) {
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    values = {1, 2, 3};
    // Changing the vector tells the model nothing; Reset is what announces the new rows, with
    // exactly one modelReset for each call.
    model.Reset();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QStringLiteral("3"));
    values.clear();
    model.Reset();
    EXPECT_EQ(model.rowCount(), 0);
    // CellText indexes values without a bounds check, so the model has to answer for a missing
    // cell itself and not ask the list.
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
}

} // namespace

} // namespace kinvarlet
