// The breakdown file beside the asset export: its name, its lines, and the restore that reads the
// export with it, so that export → restore gives back the snapshots with their lines.

#include "store/BreakdownCsv.h"
#include "store/Restore.h"

#include "OpenStore.h"
#include "support/TempAppData.h"

#include <string>

namespace kinvarlet {

namespace {

using storetest::Asset;
using storetest::HouseholdAssets;
using storetest::OtherConnection;
using storetest::ReadBytes;
using storetest::ReadLists;
using storetest::U16;
using storetest::WithLines;
using storetest::WriteBytes;

// Lines as the file holds them: code page 932, each ending in CR LF.
std::string Cp932Lines(std::initializer_list<std::u16string_view> lines) {
    // One encoder takes the lines in turn, and the line ends are added as plain bytes after
    // encoding.
    Cp932Encoder encoder;
    std::string bytes;
    for (const std::u16string_view line : lines) {
        bytes += encoder.Encode(line) + "\r\n";
    }
    return bytes;
}

TEST(BreakdownCsvPath, PutsTheMarkBeforeTheExtensionOrAtTheEnd) {
    struct Case {
        const char16_t* exportFile;
        const char16_t* breakdownFile;
    };
    // The mark goes before the last extension, whose case is kept: x.tar.CSV becomes x.tar_内訳.CSV.
    // A name that is just .csv counts as having no extension, as in std::filesystem, so the mark
    // goes at its end.
    for (const Case c : {Case{u"/home/a/asset_export_20261216_120000.csv", u"/home/a/asset_export_20261216_120000_内訳.csv"},
                         Case{u"/home/a/資産", u"/home/a/資産_内訳"},
                         Case{u"/home/a/x.tar.CSV", u"/home/a/x.tar_内訳.CSV"},
                         Case{u"/home/a/.csv", u"/home/a/.csv_内訳"}, Case{u"rel.csv", u"rel_内訳.csv"}}) {
        EXPECT_EQ(Utf8ToUtf16(BreakdownCsvPath(ToFsPath(c.exportFile)).string()), c.breakdownFile);
    }
}

// The total is repeated on each line, so that date and total together point to the snapshot:
// 1250000 + 2050000 - 50000 = 3250000. A snapshot without lines writes nothing. A comma puts the
// account in quotes, a quote mark alone does not, and a character that code page 932 lacks, here
// the emoji, becomes a single question mark.
TEST(BreakdownCsv, WritesOneLineForEachLineNewestSnapshotFirst) {
    TempDir dir;
    const auto file = dir.Path() / "x_内訳.csv";
    const std::vector<AssetRecord> list{
        WithLines(Asset(2026, 4, 3, 0), {{u"普通預金", 1250000}, {u"証券,特定", 2050000}, {u"カード\"楽\"", -50000}}),
        Asset(2026, 2, 15, 3165000, u"内訳なし"), WithLines(Asset(2026, 1, 10, 0), {{u"財布😀", 3200000}})};
    // One snapshot with lines is enough, though the list also holds one without.
    EXPECT_TRUE(HasBreakdowns(list));
    EXPECT_FALSE(HasBreakdowns({list[1]}));
    ASSERT_TRUE(WriteBreakdownCsv(file, list));
    EXPECT_EQ(ReadBytes(file), Cp932Lines({u"日付,総資産,口座,金額", u"2026/04/03,3250000,普通預金,1250000",
                                           u"2026/04/03,3250000,\"証券,特定\",2050000",
                                           u"2026/04/03,3250000,カード\"楽\",-50000", u"2026/01/10,3200000,財布?,3200000"}));
}

// An export and its breakdown file restored: the snapshots come back with their lines, in order.
class BreakdownRoundTripTest : public storetest::OpenStoreTest {
public:
    // Both files are written from the same list. The restore is given the path of the export
    // alone, so the breakdown must lie under the name BreakdownCsvPath derives from it.
    void Export(const std::vector<AssetRecord>& list) {
        ASSERT_TRUE(WriteAssetsCsv(csv, list));
        ASSERT_TRUE(WriteBreakdownCsv(BreakdownCsvPath(csv), list));
    }
    TempAppData appData;
    // Uses dir of the base class, which is constructed before this member.
    std::filesystem::path csv = dir.Path() / "asset_export_20261216_120000.csv";
};

// The snapshots of 2026/03/01 all total 100, so the breakdown file holds four lines in a row with
// the same date and total: 100, 0, 60, 40. The restore has to cut them after the zero, giving
// {100, 0} and {60, 40}, and leave the third snapshot of that day without lines. The last entry
// shows that a negative total survives too.
TEST_F(BreakdownRoundTripTest, ExportThenRestoreGivesBackEveryLine) {
    // Two snapshots of one date and total, each with its lines, and a zero line at the end of one.
    const std::vector<AssetRecord> list{
        WithLines(Asset(2026, 4, 3, 0, u"月末"), {{u"普通預金", 1250000}, {u"証券,特定", 2050000}, {u"カード", -50000}}),
        WithLines(Asset(2026, 3, 1, 0), {{u"普通預金", 100}, {u"旧口座", 0}}),
        WithLines(Asset(2026, 3, 1, 0), {{u"現金", 60}, {u"普通預金", 40}}), Asset(2026, 3, 1, 100),
        Asset(2026, 2, 15, 3165000, u"給料日"), WithLines(Asset(2025, 10, 2, 0), {{u"定期", -5}})};
    Export(list);
    ASSERT_TRUE(RestoreFromLegacyCsv(store, U16(csv)));
    // Checked twice: the list in memory, then what was saved to the database file.
    EXPECT_EQ(store.ledger.AssetList, list);
    EXPECT_EQ(ReadLists(file).assets, list);
}

// A missing breakdown file is no error: the restore succeeds, and the total of 5 stays without its
// line.
TEST_F(BreakdownRoundTripTest, WithoutItsBreakdownFileAnExportBringsTotalsOnly) {
    Export({WithLines(Asset(2026, 4, 3, 0), {{u"普通預金", 5}})});
    std::filesystem::remove(BreakdownCsvPath(csv));
    ASSERT_TRUE(RestoreFromLegacyCsv(store, U16(csv)));
    EXPECT_EQ(store.ledger.AssetList, (std::vector<AssetRecord>{Asset(2026, 4, 3, 5)}));
    EXPECT_EQ(OtherConnection(file).Integer("SELECT COUNT(*) FROM asset_breakdown;"), 0);
}

// Breakdown files changed by hand: what is still a breakdown of a snapshot comes back, the rest
// is left out.
struct EditedFileCase {
    const char* name;
    std::string bytes; // the breakdown file
    // Empty means that the snapshot comes back with its total but no lines.
    Breakdown april;   // what the 2026/04/03 snapshot (￥3,250,000) gets
    Breakdown january; // and the 2026/01/10 one (￥3,200,000)
};

void PrintTo(const EditedFileCase& c, std::ostream* os) {
    *os << c.name;
}

// The base fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EditedBreakdownFileTest : public BreakdownRoundTripTest, public ::testing::WithParamInterface<EditedFileCase> {};

TEST_P(EditedBreakdownFileTest, KeepsOnlyLinesThatAddUpToTheirSnapshot) {
    // Written newest first, so index 0 below is April and index 1 January. Both must come back
    // whatever the breakdown file holds; it can add lines to a snapshot but not remove one.
    ASSERT_TRUE(WriteAssetsCsv(csv, {Asset(2026, 4, 3, 3250000), Asset(2026, 1, 10, 3200000)}));
    WriteBytes(BreakdownCsvPath(csv), GetParam().bytes);
    ASSERT_TRUE(RestoreFromLegacyCsv(store, U16(csv)));
    ASSERT_EQ(store.ledger.AssetList.size(), 2u);
    EXPECT_EQ(store.ledger.AssetList[0].breakdown, GetParam().april);
    EXPECT_EQ(store.ledger.AssetList[1].breakdown, GetParam().january);
}

const std::u16string_view Header = u"日付,総資産,口座,金額";
// 1250000 + 2000000 = 3250000, the total of the April snapshot.
const Breakdown April{{u"普通預金", 1250000}, {u"証券", 2000000}};
const Breakdown January{{u"現金", 3200000}};

// A breakdown is kept whole or dropped whole, separately for each snapshot. AmountChanged adds up
// to 3250001, one too many, so April loses both lines while January keeps its own. In
// LineOfNoAmount the readable lines do reach 3250000, but the unreadable amount still costs April
// its breakdown; a line that names no snapshot, as in GarbageLinesBetween, is just skipped. The
// date has to match as well as the total, and another header makes the whole file count for
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditedBreakdownFileTest,
    ::testing::Values(
        EditedFileCase{"AsWritten",
                       Cp932Lines({Header, u"2026/04/03,3250000,普通預金,1250000", u"2026/04/03,3250000,証券,2000000",
                                   u"2026/01/10,3200000,現金,3200000"}),
                       April, January},
        EditedFileCase{"AmountChanged",
                       Cp932Lines({Header, u"2026/04/03,3250000,普通預金,1250001", u"2026/04/03,3250000,証券,2000000",
                                   u"2026/01/10,3200000,現金,3200000"}),
                       {}, January},
        EditedFileCase{"LineOfNoAmount",
                       Cp932Lines({Header, u"2026/04/03,3250000,普通預金,1250000", u"2026/04/03,3250000,証券,二百万",
                                   u"2026/04/03,3250000,証券,2000000", u"2026/01/10,3200000,現金,3200000"}),
                       {}, January},
        EditedFileCase{"EmptyAccount",
                       Cp932Lines({Header, u"2026/01/10,3200000,,3200000"}), {}, {}},
        EditedFileCase{"SnapshotNotInTheExport",
                       Cp932Lines({Header, u"2026/04/02,3250000,普通預金,3250000", u"2026/01/10,3200000,現金,3200000"}),
                       {}, January},
        EditedFileCase{"GarbageLinesBetween",
                       Cp932Lines({Header, u"2026/04/03,3250000,普通預金,1250000", u"何か", u"2026/04/03,3250000,証券,2000000",
                                   u"2026/01/10,3200000,現金,3200000"}),
                       April, January},
        EditedFileCase{"AnotherHeader", Cp932Lines({u"日付,総資産,メモ", u"2026/01/10,3200000,現金,3200000"}), {}, {}},
        EditedFileCase{"Empty", std::string(), {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a missing file, one that is there but cannot be read fails the restore. A folder under
// the breakdown's name brings this about.
TEST_F(BreakdownRoundTripTest, ABreakdownFileThatCannotBeReadStopsTheRestore) {
    ASSERT_TRUE(WriteAssetsCsv(csv, {Asset(2026, 4, 3, 3250000)}));
    std::filesystem::create_directory(BreakdownCsvPath(csv));
    const std::string before = ReadBytes(file);
    EXPECT_FALSE(RestoreFromLegacyCsv(store, U16(csv)));
    // The failure has to come before anything is replaced: the list still holds the fixture's own
    // assets, and the database file has the same bytes as before.
    EXPECT_EQ(store.ledger.AssetList, HouseholdAssets());
    EXPECT_TRUE(storetest::HoldsBytes(file, before));
}

} // namespace

} // namespace kinvarlet
