/*
 * Builds the dashboard panel over a set clock and a small ledger and checks it from outside: where
 * its child windows stand, what it paints and when it takes up new data. Expected places come from
 * LayoutDashboard at the panel's own size, so the question here is whether the panel follows the
 * layout, not whether the layout's numbers are right. Pixels are read from a rendered image, texts
 * and their colours from a recording of the painting. After a resize the children are placed by
 * LayoutChildren, and after a change of the ledger RefreshRecentList brings the cards and the list
 * up to date.
 */
#include "panels/dashboard/DashboardPanel.h"

#include "panels/dashboard/DashboardLayout.h"
#include "panels/dashboard/MiniChart.h"
#include "panels/dashboard/SummaryCardWidget.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/ControlName.h"

#include "DashboardTestData.h"

#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// The expected colours are spelled out as numbers, so that a shade changed in the panel fails here
// instead of moving the expectation along with it. Pixels are compared exactly: the panel's 244
// grey and the chart's 249 grey count as different.
const QColor Background{244, 244, 244};
const QColor White{255, 255, 255};
const QColor Border{204, 204, 204};
const QColor Primary{51, 51, 51};
const QColor Secondary{102, 102, 102};
const QColor Muted{136, 136, 136};
const QColor Green{42, 122, 42};
const QColor Red{170, 0, 0};
const QColor ChartBackground{249, 249, 249};
const QColor Dot{68, 68, 68};

// A dashboard of 884 x 680 over the spring of 2024, on 2024-05-15.
class Dashboard : public ::testing::Test {
protected:
    // Clock and ledger are filled before the panel is built, since the tests expect its cards to
    // show these data without a refresh. A widget that is not shown gets no resize event at once,
    // so the children are placed by calling LayoutChildren directly.
    void SetUp() override {
        pc.clock.Set(LocalTime{2024, 5, 15, 9, 0, 0});
        pc.store.ledger = SpringOf2024();
        panel = std::make_unique<DashboardPanel>(pc.context, nullptr);
        panel->resize(884, 680);
        panel->LayoutChildren();
    }

    // The lookup needs a child with both this name and this type; findChild gives null otherwise,
    // and the result is dereferenced unchecked.
    QTableView& List() { return *panel->findChild<QTableView*>(ControlName(IdRecentList)); }
    MiniChart& Chart() { return *panel->findChild<MiniChart*>(ControlName(IdMiniChart)); }

    // The one recorded text equal to text whose box lies inside r.
    RecordedText TextIn(const QList<RecordedText>& texts, const QString& text, const Rect& r) {
        // Only an empty result fails; of several matches the first is taken. value(0) gives a
        // default-constructed text when nothing was found, so the caller's colour check still runs
        // without reading past the end.
        const QList<RecordedText> found = TextsInside(FindTexts(texts, text), ToQRect(r));
        EXPECT_FALSE(found.isEmpty()) << text.toStdString() << " not inside its rectangle";
        return found.value(0);
    }

    // Members are destroyed in reverse order, so the panel goes before the context it was built
    // on. Keep pc declared above it.
    PanelContext pc;
    std::unique_ptr<DashboardPanel> panel;
    const DashboardLayout layout = LayoutDashboard(884, 680);
};

// On a screen of a higher density the chart's and the list's sunken edges stay whole: no band of
// pixels left unpainted inside them, no line broken into pieces, and at twice the size the edge of
// the single-size picture doubled.
class DashboardAtScale : public Dashboard, public ::testing::WithParamInterface<qreal> {};

TEST_P(DashboardAtScale, SunkenEdgesAreWhole) {
    const qreal scale = GetParam();
    // A colour that is none of those expected in this file: where it survives in the picture,
    // nothing was painted.
    const QColor unpainted{18, 52, 86};
    const QImage image = RenderWidgetScaled(*panel, scale, unpainted);
    // The helper answers with text instead of a bool, so a failing comparison prints its findings.
    EXPECT_EQ(SunkenEdgeFaults(image, ToQRect(layout.miniChart), scale, unpainted).toStdString(), "");
    EXPECT_EQ(SunkenEdgeFaults(image, ToQRect(layout.recentList), scale, unpainted).toStdString(), "");
}

// GoogleTest allows only letters, digits and underscores in a case name, so the scale is written
// as a percentage: 1.25 becomes 125, without the dot.
INSTANTIATE_TEST_SUITE_P(Scales, DashboardAtScale, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) { return std::to_string(qRound(info.param * 100)); });

TEST_F(Dashboard, AtTwiceTheSizeTheEdgesAreTheSingleSizeEdgesDoubled) {
    const QImage single = RenderWidget(*panel);
    const QImage doubled = RenderWidgetScaled(*panel, 2, Qt::black);
    EXPECT_EQ(DoubledBandFaults(single, doubled, ToQRect(layout.miniChart)).toStdString(), "");
    EXPECT_EQ(DoubledBandFaults(single, doubled, ToQRect(layout.recentList)).toStdString(), "");
}

TEST_F(Dashboard, ChildrenInTheirOrderAndPlaces) {
    // The first three names belong to the summary cards in the order of layout.cards, which the
    // loop below relies on; the chart and the list come after them.
    const QStringList names = {u"id1010"_s, u"id1011"_s, u"id1012"_s, u"id1013"_s, u"id1014"_s};
    QStringList children;
    for (QObject* child : panel->children()) {
        // children() also holds objects that are not widgets, and those have no place in this
        // order.
        if (child->isWidgetType()) {
            children << child->objectName();
        }
    }
    EXPECT_EQ(children, names);
    EXPECT_EQ(panel->objectName(), u"DashPanel"_s);
    for (int i = 0; i < 3; ++i) {
        auto* card = panel->findChild<SummaryCardWidget*>(names[i]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->geometry(), ToQRect(layout.cards[i])) << i;
        // Addresses are compared, not contents: each card window must refer to the panel's own
        // element, so an equal copy fails.
        EXPECT_EQ(&card->Card(), &panel->Cards()[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(Chart().geometry(), ToQRect(layout.miniChart));
    EXPECT_EQ(List().geometry(), ToQRect(layout.recentList));

    // Both windows have a sunken edge of two pixels.
    EXPECT_EQ(Chart().frameWidth(), 2);
    EXPECT_EQ(Chart().frameShadow(), QFrame::Sunken);
    // The chart is 804 x 150 (40 to 844, 324 to 474); two pixels of edge on each side leave 800 x
    // 146.
    EXPECT_EQ(Chart().contentsRect(), QRect(2, 2, 800, 146));
    EXPECT_EQ(List().frameWidth(), 2);
    EXPECT_EQ(List().frameShadow(), QFrame::Sunken);

    // Only the history and its list follow the height.
    panel->resize(884, 900);
    panel->LayoutChildren();
    // The list ends 40 px above the panel's bottom: 900 - 40 = 860, and 860 - 566 = 294 px of
    // height.
    EXPECT_EQ(List().geometry(), QRect(40, 566, 804, 294));
    EXPECT_EQ(Chart().geometry(), ToQRect(layout.miniChart));
}

TEST_F(Dashboard, RecentListIsSetUpAsAReportList) {
    QTableView& list = List();
    QHeaderView* header = list.horizontalHeader();
    // Stops the test here on a wrong count, because the loop asks the header for the size of each
    // of the four sections.
    ASSERT_EQ(list.model()->columnCount(), 4);
    const QStringList headings = {u"日付"_s, u"総資産"_s, u"前回比"_s, u"メモ"_s};
    const int widths[] = {90, 110, 130, 120};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(list.model()->headerData(c, Qt::Horizontal).toString(), headings[c]);
        EXPECT_EQ(header->sectionSize(c), widths[c]) << c;
    }
    EXPECT_TRUE(list.verticalHeader()->isHidden());
    EXPECT_TRUE(list.showGrid());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    // Clicking a heading must not reorder the rows: they stand newest first, and each change is
    // measured against the next older snapshot.
    EXPECT_FALSE(header->sectionsClickable());
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_EQ(list.font().pixelSize(), 14);
    EXPECT_EQ(list.font().weight(), QFont::Normal);
}

TEST_F(Dashboard, PaintsTheCardsAndTheChartBackground) {
    const QImage image = RenderWidget(*panel);
    EXPECT_EQ(PixelAt(image, 5, 5), Background);
    // Right of the cards, which end at 860, and below the history section, which ends at 656.
    EXPECT_EQ(PixelAt(image, 870, 670), Background);
    // Summary cards, the spending card and the section cards: white inside a grey 1-px border
    // that covers exactly their rectangles.
    for (const Rect& r : {layout.cards[0], layout.cards[1], layout.cards[2], layout.spendingCard,
                          layout.chartSection, layout.historySection}) {
        // Forty pixels down, the line crosses the borders before anything inside begins: 190 in
        // the spending card, whose tiles start at 194, 320 above the chart at 324, and 562 above
        // the list at 566.
        const int y = r.top + 40;
        EXPECT_EQ(PixelAt(image, r.left - 1, y), Background) << r.left;
        EXPECT_EQ(PixelAt(image, r.left, y), Border) << r.left;
        EXPECT_EQ(PixelAt(image, r.left + 1, y), White) << r.left;
        EXPECT_EQ(PixelAt(image, r.right - 2, y), White) << r.right;
        // Right and bottom are exclusive in a Rect, so the last border pixel is at right - 1 and
        // right itself is already background.
        EXPECT_EQ(PixelAt(image, r.right - 1, y), Border) << r.right;
        EXPECT_EQ(PixelAt(image, r.right, y), Background) << r.right;
    }
    // The tiles: a grey border inside the white spending card.
    const Rect& tile = layout.tiles[1];
    EXPECT_EQ(PixelAt(image, tile.left - 1, tile.top + 10), White);
    EXPECT_EQ(PixelAt(image, tile.left, tile.top + 10), Border);
    EXPECT_EQ(PixelAt(image, tile.right - 1, tile.top + 10), Border);
    EXPECT_EQ(PixelAt(image, tile.right - 5, tile.bottom - 3), White);

    // The rise of ￥7,200 is painted in green, in the asset-change tile's value box.
    bool green = false;
    for (int y = tile.top + 20; y < tile.bottom - 4; ++y) {
        for (int x = tile.left + 10; x < tile.right - 10; ++x) {
            const QColor c = PixelAt(image, x, y);
            // Smoothed glyph edges are blends of two colours, so a single pixel of the pure green
            // is enough, while no pixel may be the pure red of a fall.
            green = green || c == Green;
            EXPECT_NE(c, Red);
        }
    }
    EXPECT_TRUE(green);

    // The chart: inside its sunken edge the chart background; its axis on x = 52.
    const QPoint chart = Chart().geometry().topLeft() + Chart().contentsRect().topLeft();
    // Two pixels down is still above the plot, so no grid line can be hit. The offset of
    // contentsRect was added because the chart's own coordinates start inside its edge: 40 + 2 and
    // 324 + 2 in the panel.
    EXPECT_EQ(PixelAt(image, chart.x() + 400, chart.y() + 2), ChartBackground);
    EXPECT_EQ(PixelAt(image, chart.x() + 52, chart.y() + 60), Border);
    // Both windows' sunken edges: shadow and dark shadow on the left, light and highlight on the
    // right.
    for (const Rect& r : {layout.miniChart, layout.recentList}) {
        const int y = r.top + 40;
        EXPECT_EQ(PixelAt(image, r.left, y), QColor(160, 160, 160)) << r.top;
        EXPECT_EQ(PixelAt(image, r.left + 1, y), QColor(105, 105, 105)) << r.top;
        EXPECT_EQ(PixelAt(image, r.right - 2, y), QColor(227, 227, 227)) << r.top;
        EXPECT_EQ(PixelAt(image, r.right - 1, y), QColor(255, 255, 255)) << r.top;
        // Ten pixels in from the corner, where only the top edge runs and the left one cannot
        // interfere.
        EXPECT_EQ(PixelAt(image, r.left + 10, r.top), QColor(160, 160, 160)) << r.top;
        EXPECT_EQ(PixelAt(image, r.left + 10, r.top + 1), QColor(105, 105, 105)) << r.top;
    }
    // Every point's dot, centred on its mark.
    for (const ChartMark& mark : Chart().CurrentGeometry().marks) {
        EXPECT_EQ(PixelAt(image, chart.x() + mark.x, chart.y() + mark.y), Dot) << mark.x;
    }
}

TEST_F(Dashboard, TextsOfThePanelWithTheirColours) {
    const QList<RecordedText> texts = RecordTexts(*panel);
    EXPECT_EQ(TextIn(texts, u"ダッシュボード"_s, layout.header).color, Primary);

    const Rect& card = layout.spendingCard;
    EXPECT_EQ(TextIn(texts, u"今月の支出（概算）　〜05/05 時点"_s, card).color, Secondary);
    // Income stops at the snapshot of 05-05, so the ￥10,000 of 05-20 is not in it. The rise agrees
    // with a straight line between the snapshots: ￥45,000 in the 25 days from 04-10 is ￥1,800 a
    // day, and the four days from 05-01 to 05-05 make ￥7,200. Spending is then 50,000 - 7,200 =
    // 42,800.
    const struct {
        QString caption;
        QString value;
        QColor color;
    } tiles[] = {{u"収入"_s, u"￥50,000"_s, Primary},
                 {u"資産増減"_s, u"＋￥7,200"_s, Green},
                 {u"支出（収入−資産増減）"_s, u"￥42,800"_s, Primary}};
    for (size_t i = 0; i < 3; ++i) {
        const Rect& t = layout.tiles[i];
        EXPECT_EQ(TextIn(texts, tiles[i].caption, t).color, Muted) << i;
        // The value is sought in a smaller box than the caption, 20 px below the tile's top and 10
        // px in from its sides, so a value drawn on the caption's line fails.
        EXPECT_EQ(TextIn(texts, tiles[i].value, Rect{t.left + 10, t.top + 20, t.right - 10, t.bottom}).color,
                  tiles[i].color)
            << i;
    }
    // The note is longer than the line: cut with an ellipsis.
    // The note's line is taller than its 16-px box: it is centred on it.
    const QList<RecordedText> note = FindTexts(
        texts,
        u"※ 支出は直接入力せず、「収入 − 資産の増減」から自動算出した概算値。資産入力の間隔が空くほど誤差が大きくなります。"_s);
    ASSERT_EQ(note.size(), 1);
    EXPECT_EQ(note[0].color, Muted);
    EXPECT_EQ(note[0].topLeft.x(), layout.note.left);
    // QRect::center() rounds to whole pixels, so boxes of odd and even height can differ by one
    // though both are centred.
    EXPECT_LE(qAbs(note[0].Bounds().center().y() - ToQRect(layout.note).center().y()), 1);

    EXPECT_EQ(TextIn(texts, u"資産推移（直近1年）"_s, layout.chartSection).color, Secondary);
    // The legend sits at the top left of its line under the chart window.
    const QList<RecordedText> legend = FindTexts(texts, u"● 実際の入力点　― 補間線"_s);
    ASSERT_EQ(legend.size(), 1);
    EXPECT_EQ(legend[0].topLeft, QPoint(40, layout.miniChart.bottom + 6));
    EXPECT_EQ(legend[0].color, Muted);
    EXPECT_EQ(TextIn(texts, u"直近の入力履歴"_s, layout.historySection).color, Secondary);

    // The summary cards, painted by the panel and again by each card's window.
    const struct {
        // The change is 2,150,000 - 2,105,000 = 45,000, which is 2.1% of the older total. The
        // income card counts all of May, 50,000 + 10,000 in two entries, even the one dated after
        // today, unlike the spending card with its ￥50,000.
        QString text;
        QColor color;
        int card;
    } cardTexts[] = {{u"現在の総資産"_s, Muted, 0},
                     {u"￥2,150,000"_s, Primary, 0},
                     {u"最終入力：2024/05/05"_s, Secondary, 0},
                     {u"前回比"_s, Muted, 1},
                     {u"▲ ＋￥45,000"_s, Green, 1},
                     {u"＋ 2.1%"_s, Green, 1},
                     {u"今月の収入"_s, Muted, 2},
                     {u"￥60,000"_s, Primary, 2},
                     {u"2024/05 累計・2件"_s, Secondary, 2}};
    for (const auto& c : cardTexts) {
        const QList<RecordedText> found =
            TextsInside(FindTexts(texts, c.text), ToQRect(layout.cards[c.card]));
        // Once from the panel and once from the card's window; one match would mean that either of
        // them no longer paints the text.
        EXPECT_EQ(found.size(), 2) << c.text.toStdString();
        for (const RecordedText& t : found) {
            EXPECT_EQ(t.color, c.color) << c.text.toStdString();
        }
    }

    // The chart's labels inside the chart window.
    const Rect chart = layout.miniChart;
    // The lowest and highest grid labels for totals from 2,000,000 to 2,150,000, and the dates of
    // the oldest and the newest snapshot.
    for (const QString& label : {u"190万"_s, u"230万"_s, u"3/20"_s, u"5/5"_s}) {
        EXPECT_EQ(TextIn(texts, label, chart).color, Muted) << label.toStdString();
    }
}

// One ledger and the rows expected from it. The three lists run in parallel, one entry per visible
// row, while snapshots may be larger than their length: seven snapshots show five rows.
struct ListCase {
    const char* name;
    // At most 7: there are seven amounts, and the months count down from July to January.
    int snapshots;
    QStringList dates;
    QStringList changes;
    QList<QColor> changeColors; // invalid: the list's normal text colour
};

// GoogleTest finds this through the argument's type and prints the name instead of the bytes of
// the struct.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class RecentListRows : public ::testing::TestWithParam<ListCase> {};

TEST_P(RecentListRows, TextsAndColoursAsTheUserSeesThem) {
    const ListCase& c = GetParam();
    PanelContext pc;
    // Newest first: 2024-07-01 back one month per snapshot; two equal neighbours at the top.
    const int64_t amounts[] = {2300000, 2300000, 2287655, 2300000, 2250000, 2260000, 1000};
    for (int i = 0; i < c.snapshots; ++i) {
        // Appending while the month goes down keeps the ledger newest first, as in the fixture's
        // ledger.
        pc.store.ledger.AssetList.push_back(Asset(2024, 7 - i, 1, amounts[i], i == 0 ? u"最新" : u""));
    }
    DashboardPanel panel(pc.context, nullptr);
    // Only visible rows are painted and recorded. At 900 the list is 294 px high; at 680 it would
    // have 74, too few for the headings and five rows of 14-px text.
    panel.resize(884, 900);
    panel.LayoutChildren();
    auto* list = panel.findChild<QTableView*>(ControlName(IdRecentList));
    // The row count must match before the texts are read, as the loop below runs over the expected
    // rows.
    ASSERT_EQ(list->model()->rowCount(), c.dates.size());

    // Only the list is recorded, not the whole panel: 前回比 is also the caption of a summary card
    // and would be found more than once.
    const QList<RecordedText> texts = RecordTexts(*list);
    for (const QString& heading : {u"日付"_s, u"総資産"_s, u"前回比"_s, u"メモ"_s}) {
        EXPECT_EQ(FindTexts(texts, heading).size(), 1) << heading.toStdString();
    }
    // Taken from the list's palette, so rows without a colour of their own are held to whatever
    // the list normally uses.
    const QColor normal = list->palette().color(QPalette::Text);
    for (qsizetype r = 0; r < c.dates.size(); ++r) {
        const QList<RecordedText> date = FindTexts(texts, c.dates[r]);
        const QList<RecordedText> change = FindTexts(texts, c.changes[r]);
        ASSERT_FALSE(date.isEmpty()) << r;
        ASSERT_FALSE(change.isEmpty()) << r;
        // The change cell of this row: the one on the date's line.
        const auto cell = std::find_if(change.begin(), change.end(), [&](const RecordedText& t) {
            // The same change text can stand in several rows, as the dash does in rows 0 and 2 of
            // "Three", so the cell is picked by its height. One pixel of difference is allowed.
            return qAbs(t.topLeft.y() - date[0].topLeft.y()) <= 1;
        });
        ASSERT_NE(cell, change.end()) << r;
        EXPECT_EQ(cell->color, c.changeColors[r].isValid() ? c.changeColors[r] : normal) << r;
        EXPECT_EQ(date[0].color, normal) << r;
    }
}

// Each change is a row's total less the next older one: equal totals give the dash, 2,300,000 -
// 2,287,655 gives ＋12,345, and the oldest snapshot of "Three" has nothing to compare with. In
// "Seven" the fifth row's 2,250,000 - 2,260,000 = −10,000 needs the sixth snapshot, which has no
// row itself.
INSTANTIATE_TEST_SUITE_P(Dashboard, RecentListRows,
                         ::testing::Values(ListCase{"None", 0, {}, {}, {}},
                                           ListCase{"Three",
                                                    3,
                                                    {u"2024/07/01"_s, u"2024/06/01"_s, u"2024/05/01"_s},
                                                    {u"―"_s, u"▲ ＋￥12,345"_s, u"―"_s},
                                                    {QColor(), Green, QColor()}},
                                           ListCase{"Seven",
                                                    7,
                                                    {u"2024/07/01"_s, u"2024/06/01"_s, u"2024/05/01"_s,
                                                     u"2024/04/01"_s, u"2024/03/01"_s},
                                                    {u"―"_s, u"▲ ＋￥12,345"_s, u"▼ −￥12,345"_s,
                                                     u"▲ ＋￥50,000"_s, u"▼ −￥10,000"_s},
                                                    {QColor(), Green, Red, Green, Red}}),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Dashboard, RefreshRecentListFollowsTheLedger) {
    // Goes in at the front, because the first entry counts as the newest.
    pc.store.ledger.AssetList.insert(pc.store.ledger.AssetList.begin(), Asset(2024, 5, 10, 2100000));
    pc.store.ledger.IncomeList.insert(pc.store.ledger.IncomeList.begin(), Income(2024, 5, 12, 7000));
    // Until the refresh the cards and the list keep what they showed.
    EXPECT_EQ(panel->Cards()[0].value, u"￥2,150,000");
    panel->RefreshRecentList();
    EXPECT_EQ(panel->Cards()[0].value, u"￥2,100,000");
    // Now measured against the snapshot of 05-05: 2,100,000 - 2,150,000.
    EXPECT_EQ(panel->Cards()[1].value, u"▼ −￥50,000");
    EXPECT_EQ(panel->Cards()[2].sub, u"2024/05 累計・3件");
    ASSERT_EQ(List().model()->rowCount(), 4);
    EXPECT_EQ(List().model()->index(0, 0).data().toString(), u"2024/05/10"_s);
    // Column 2 is 前回比; the model must agree with the card above.
    EXPECT_EQ(List().model()->index(0, 2).data().toString(), u"▼ −￥50,000"_s);
}

TEST_F(Dashboard, NoteTooLongForANarrowPanelEndsWithAnEllipsis) {
    // The narrowest panel the main window allows.
    panel->resize(740, 600);
    // The line now runs from 40 to 700 instead of 844.
    const Rect line = LayoutDashboard(740, 600).note;
    QList<RecordedText> notes;
    for (const RecordedText& t : RecordTexts(*panel)) {
        // Matched by its first sign, because where the text is cut depends on the font.
        if (t.text.startsWith(u"※"_s)) {
            notes << t;
        }
    }
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].text.startsWith(u"※ 支出は直接入力せず"_s));
    EXPECT_TRUE(notes[0].text.endsWith(u"…"_s));
    EXPECT_LE(notes[0].Bounds().right(), line.right);
}

TEST_F(Dashboard, SpendingCardFollowsTheDateOnEveryPaintTheCardsOnlyOnRefresh) {
    // Only the clock moves; neither the ledger nor the panel is told.
    pc.clock.Set(LocalTime{2024, 6, 2, 9, 0, 0});
    const QList<RecordedText> texts = RecordTexts(*panel);
    // June lies after the newest snapshot: the plain title and dashes, at once.
    EXPECT_EQ(TextsInside(FindTexts(texts, u"今月の支出（概算）"_s), ToQRect(layout.spendingCard)).size(), 1);
    // One dash for each of the three tiles.
    EXPECT_EQ(TextsInside(FindTexts(texts, u"―"_s), ToQRect(layout.spendingCard)).size(), 3);
    // The income card still shows May until the data change.
    EXPECT_EQ(FindTexts(texts, u"2024/05 累計・2件"_s).size(), 2);
    panel->RefreshRecentList();
    // No income of the ledger falls in June, so the count is 0, again painted by both the panel
    // and the card.
    EXPECT_EQ(FindTexts(RecordTexts(*panel), u"2024/06 累計・0件"_s).size(), 2);
}

} // namespace

} // namespace kinvarlet
