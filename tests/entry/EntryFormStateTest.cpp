// The entry form's modes, the edit index across deletions and the guard of an update.
#include "panels/entry/EntryFormState.h"
#include "panels/entry/EntryTexts.h"
#include "store/DataStore.h"

#include "support/EntryTestUtil.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using entrytest::Asset;

// One click on a list of rowCount rows and the action it must map to. Valid rows run from 0 to
// rowCount - 1, and both that range and the column decide the result.
struct ClickCase {
    int row;
    int column;
    int rowCount;
    ListClickAction expected;
};

class MapListClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(MapListClickTest, OnlyTheActionCellsOfExistingRowsAct) {
    const ClickCase& c = GetParam();
    EXPECT_EQ(MapListClick(c.row, c.column, c.rowCount), c.expected);
}

// Column 4 edits and column 5 deletes; the columns on either side, 0 to 3 and 6, do nothing. The
// last four cases use an action column with a row outside the list: -1 is before the first row, 3
// of 3 is one past the last, and row 0 of an empty list does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapListClickTest,
    ::testing::Values(ClickCase{0, 4, 3, ListClickAction::Edit}, ClickCase{2, 4, 3, ListClickAction::Edit},
                      ClickCase{2, 5, 3, ListClickAction::Delete},
                      ClickCase{0, 5, 1, ListClickAction::Delete}, ClickCase{0, 0, 3, ListClickAction::None},
                      ClickCase{1, 1, 3, ListClickAction::None}, ClickCase{1, 2, 3, ListClickAction::None},
                      ClickCase{1, 3, 3, ListClickAction::None}, ClickCase{1, 6, 3, ListClickAction::None},
                      ClickCase{-1, 4, 3, ListClickAction::None}, ClickCase{-1, 5, 3, ListClickAction::None},
                      ClickCase{3, 4, 3, ListClickAction::None}, ClickCase{3, 5, 3, ListClickAction::None},
                      ClickCase{0, 4, 0, ListClickAction::None}));

class EntryFormStateTest : public ::testing::Test {
protected:
    // Index i holds day 5 - i with the amount 1000 * (5 - i), so index 2 is day 3 with 3000. No
    // two records are equal, so an index that is off by one shows up as a different record.
    void SetUp() override {
        for (int day = 5; day >= 1; --day) {
            store.ledger.AssetList.push_back(Asset(2026, 4, day, 1000 * day));
        }
    }
    EntryValues At(size_t i) const { return ToEntryValues(store.ledger.AssetList[i]); }
    // Hands over the row together with the values it holds at this moment, so it must run before
    // the test changes the list. Later lookups are judged against these values.
    void Edit(int row) { state.BeginEdit(row, At(static_cast<size_t>(row))); }
    // Reads the size and the rows at the time of the call, so it sees the list as the test has
    // left it.
    std::optional<size_t> Located() const {
        return state.LocateEdited(store.ledger.AssetList.size(), [this](size_t i) { return At(i); });
    }

    DataStore store; // no database: the saves fail, the lists change all the same
    EntryFormState state;
};

TEST_F(EntryFormStateTest, StartsInNewEntryMode) {
    EXPECT_EQ(state.EditIndex(), -1);
    EXPECT_FALSE(state.Editing());
    EXPECT_EQ(Located(), std::nullopt);
    // With no edit running, a deletion ends nothing and must not shift the index away from -1.
    EXPECT_FALSE(state.RowDeleted(0));
    EXPECT_EQ(state.EditIndex(), -1);
}

// The row being edited, the row deleted, what RowDeleted must return and the edit index it must
// leave, which is -1 when the edit ends.
struct DeleteCase {
    int edited;
    int deleted;
    bool endsEdit;
    int indexAfter;
};

class EntryFormStateDelete : public EntryFormStateTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(EntryFormStateDelete, KeepsNamingTheSameRecord) {
    const DeleteCase& c = GetParam();
    Edit(c.edited);
    // Copied before the deletion, because afterwards the same index can name another record.
    const EntryValues edited = At(static_cast<size_t>(c.edited));
    // The state is told the row as numbered before the deletion and shifts its own index. With 2
    // edited and 0 deleted it goes to 1, which is where day 3 stands once day 5 has left the
    // front.
    EXPECT_EQ(state.RowDeleted(c.deleted), c.endsEdit);
    DeleteAsset(store, static_cast<size_t>(c.deleted));
    ASSERT_EQ(store.ledger.AssetList.size(), 4u);
    EXPECT_EQ(state.EditIndex(), c.indexAfter);
    // An ended edit leaves -1, which cannot be used as a list position.
    if (!c.endsEdit) {
        EXPECT_EQ(Located(), static_cast<size_t>(c.indexAfter));
        EXPECT_EQ(At(static_cast<size_t>(c.indexAfter)), edited);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryFormStateDelete,
                         ::testing::Values(DeleteCase{2, 0, false, 1}, DeleteCase{2, 1, false, 1},
                                           DeleteCase{2, 2, true, -1}, DeleteCase{2, 3, false, 2},
                                           DeleteCase{0, 0, true, -1}, DeleteCase{4, 0, false, 3}));

TEST_F(EntryFormStateTest, AnUpdateFindsOnlyTheRecordThatWasLoaded) {
    Edit(1);
    EXPECT_EQ(Located(), 1u);
    // The list replaced under the form: another record stands at the index.
    store.ledger.AssetList.erase(store.ledger.AssetList.begin());
    // Index 1 is still in range but now holds day 3 instead of the loaded day 4, so only comparing
    // the values can reject it.
    EXPECT_EQ(Located(), std::nullopt);
    // The list shorter than the index.
    Edit(3);
    // Four records were left, so row 3 could be loaded; with two left, index 3 is past the end.
    store.ledger.AssetList.resize(2);
    EXPECT_EQ(Located(), std::nullopt);
    // Emptied.
    store.ledger.AssetList.clear();
    EXPECT_EQ(Located(), std::nullopt);
    state.EndEdit();
    EXPECT_EQ(state.EditIndex(), -1);
}

} // namespace

} // namespace kinvarlet
