#include "panels/graph/ChartPainting.h"
#include "panels/graph/GraphCharts.h"
#include "panels/graph/GraphTabs.h"
#include "panels/graph/LineChartGeometry.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/ChartDrawing.h"
#include "ui/Theme.h"

#include "GraphTestData.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// A chart window as the panel lays it out in the default window: 780 x 220, 776 x 216 inside
// its edge, whose client pixel (x, y) is the window's (x + 2, y + 2).
constexpr QSize ChartSize{780, 220};
constexpr int Edge = 2;

QColor ClientPixel(const QImage& image, int x, int y) {
    return PixelAt(image, x + Edge, y + Edge);
}

const QColor ChartBackground{249, 249, 249};

class ChartWindowTest : public ::testing::Test {
protected:
    template <typename Chart> QImage Render(Chart& chart) {
        chart.resize(ChartSize);
        return RenderWidget(chart);
    }
    QList<RecordedText> Texts(QWidget& chart) {
        chart.resize(ChartSize);
        return RecordTexts(chart);
    }

    Fonts fonts = CreateFonts();
    GraphState state;
    Ledger ledger;
};

// A snapshot on the last day shown puts its date label under the chart's right end: the label
// moves inward just enough to stay whole ("12/16", never a cut "12/1").
TEST_F(ChartWindowTest, DateLabelsStayWholeInsideTheChart) {
    AppendAsset(ledger, 2026, 12, 16, 3300000, u"");
    AppendAsset(ledger, 2026, 11, 1, 3200000, u"");
    AppendAsset(ledger, 2026, 10, 1, 3100000, u"");
    GChartLine chart(ledger, state, fonts, nullptr);
    const QList<RecordedText> texts = Texts(chart);
    const QRect client(Edge, Edge, ChartSize.width() - 2 * Edge, ChartSize.height() - 2 * Edge);
    for (const QString& label : {u"10/01"_s, u"11/01"_s, u"12/16"_s}) {
        const QList<RecordedText> found = FindTexts(texts, label);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        EXPECT_TRUE(found.front().Inside(client)) << label.toStdString() << " at " << found.front().topLeft.x();
    }
}

TEST_F(ChartWindowTest, SunkenEdgeAroundTheClientArea) {
    GChartLine chart(ledger, state, fonts, nullptr);
    const QImage image = Render(chart);
    EXPECT_EQ(PixelAt(image, 0, 0), QColor(160, 160, 160));
    EXPECT_EQ(PixelAt(image, 0, 100), QColor(160, 160, 160));
    EXPECT_EQ(PixelAt(image, 1, 1), QColor(105, 105, 105));
    EXPECT_EQ(PixelAt(image, 300, 1), QColor(105, 105, 105));
    EXPECT_EQ(PixelAt(image, 779, 219), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 779, 0), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 778, 218), QColor(227, 227, 227));
    EXPECT_EQ(PixelAt(image, 300, 218), QColor(227, 227, 227));
    EXPECT_EQ(PixelAt(image, 2, 2), ChartBackground);
    EXPECT_EQ(chart.ClientRect(), QRect(2, 2, 776, 216));
}

TEST_F(ChartWindowTest, EmptyChartsShowTheirMessageInTheMiddle) {
    GChartLine line(ledger, state, fonts, nullptr);
    GChartBar bar(GraphTab::MonthlyChange, ledger, state, fonts, nullptr);
    const std::pair<QWidget*, QString> cases[] = {{&line, u"データがありません"_s},
                                                  {&bar, u"データが不足しています"_s}};
    for (const auto& [chart, message] : cases) {
        const QList<RecordedText> texts = Texts(*chart);
        ASSERT_EQ(texts.size(), 1) << message.toStdString();
        EXPECT_EQ(texts[0].text, message);
        EXPECT_EQ(texts[0].color, QColor(136, 136, 136));
        EXPECT_EQ(texts[0].font.pixelSize(), 14);
        EXPECT_FALSE(texts[0].font.bold());
        EXPECT_NEAR(texts[0].Bounds().center().x(), 390, 1);
        EXPECT_NEAR(texts[0].Bounds().center().y(), 110, 1);
    }
}

TEST_F(ChartWindowTest, OneSnapshotsDotLabelsAndAxes) {
    ledger = LedgerOf({Asset(2024, 3, 15, 5000000)});
    GChartLine chart(ledger, state, fonts, nullptr);
    const QImage image = Render(chart);
    const QColor dot(68, 68, 68);
    // The dot is a 9-px disc on (56, 102): rows 5, 7, 9, 9, 9, 9, 9, 7, 5 wide.
    for (int dy = -4; dy <= 4; ++dy) {
        const int half = std::abs(dy) == 4 ? 2 : std::abs(dy) == 3 ? 3 : 4;
        EXPECT_EQ(ClientPixel(image, 56 - half, 102 + dy), dot) << dy;
        EXPECT_EQ(ClientPixel(image, 56 + half, 102 + dy), dot) << dy;
        EXPECT_NE(ClientPixel(image, 56 + half + 1, 102 + dy), dot) << dy;
    }
    EXPECT_NE(ClientPixel(image, 56, 97), dot);
    EXPECT_NE(ClientPixel(image, 56, 107), dot);
    // The y axis down to the bottom axis, which runs to the plot's right edge, last pixel left out.
    EXPECT_EQ(ClientPixel(image, 56, 16), QColor(204, 204, 204));
    EXPECT_EQ(ClientPixel(image, 56, 187), QColor(204, 204, 204));
    EXPECT_EQ(ClientPixel(image, 400, 188), QColor(204, 204, 204));
    EXPECT_EQ(ClientPixel(image, 763, 188), QColor(204, 204, 204));
    EXPECT_EQ(ClientPixel(image, 764, 188), ChartBackground);
    EXPECT_EQ(ClientPixel(image, 55, 120), ChartBackground);

    const QList<RecordedText> texts = Texts(chart);
    QStringList shown;
    for (const RecordedText& t : texts) {
        shown << t.text;
        EXPECT_EQ(t.color, QColor(136, 136, 136)) << t.text.toStdString();
        EXPECT_EQ(t.font.pixelSize(), 12) << t.text.toStdString();
    }
    // Grid labels from the bottom up, then the date under the dot.
    EXPECT_EQ(shown, (QStringList{u"450万"_s, u"500万"_s, u"550万"_s, u"3/15"_s}));
    // Right-aligned against x = 53 and centred on their lines; the date centred under the dot.
    EXPECT_LE(texts[1].Bounds().right(), 53 + Edge);
    EXPECT_GE(texts[1].Bounds().right(), 53 + Edge - 2);
    EXPECT_NEAR(texts[1].Bounds().center().y(), 102 + Edge, 1);
    EXPECT_NEAR(texts[3].Bounds().center().x(), 56 + Edge, 1);
    EXPECT_EQ(texts[3].topLeft.y(), 192 + Edge);
}

TEST_F(ChartWindowTest, MonthLabelsInTheirGrey) {
    ledger = LedgerOf({Asset(2023, 11, 10, 1000000), Asset(2024, 3, 5, 1200000)});
    GChartLine chart(ledger, state, fonts, nullptr);
    QStringList months;
    for (const RecordedText& t : Texts(chart)) {
        if (t.color == QColor(187, 187, 187)) {
            months << t.text;
            EXPECT_EQ(t.topLeft.y(), 1 + Edge);
        }
    }
    EXPECT_EQ(months, (QStringList{u"12月"_s, u"24/01"_s, u"2月"_s, u"3月"_s}));
}

TEST_F(ChartWindowTest, IncomeBarsOnTheZeroLine) {
    ledger = LedgerOf({}, {Income(2024, 1, 25, 300000), Income(2024, 3, 25, 450000)});
    GChartBar chart(GraphTab::IncomeTrend, ledger, state, fonts, nullptr);
    EXPECT_EQ(chart.Kind(), BarKind::Income);
    const QImage image = Render(chart);
    const QColor blue(74, 122, 181);
    // January (154, 102)-(194, 191), right and bottom left out.
    EXPECT_EQ(ClientPixel(image, 154, 102), blue);
    EXPECT_EQ(ClientPixel(image, 193, 190), blue);
    EXPECT_NE(ClientPixel(image, 194, 150), blue);
    EXPECT_NE(ClientPixel(image, 153, 150), blue);
    EXPECT_NE(ClientPixel(image, 170, 101), blue);
    // February: one pixel high on the zero line, which shows on either side of it.
    EXPECT_EQ(ClientPixel(image, 390, 190), blue);
    EXPECT_EQ(ClientPixel(image, 429, 190), blue);
    EXPECT_EQ(ClientPixel(image, 410, 189), ChartBackground);
    EXPECT_EQ(ClientPixel(image, 389, 190), QColor(136, 136, 136));

    QStringList shown;
    for (const RecordedText& t : Texts(chart)) {
        shown << t.text;
    }
    EXPECT_EQ(shown, (QStringList{u"0"_s, u"20万"_s, u"40万"_s, u"60万"_s, u"1月"_s, u"2月"_s, u"3月"_s}));
}

TEST_F(ChartWindowTest, ChangeBarsGreenAboveAndRedBelow) {
    // +120,000 in January; -380,000 in February; March is cut off at its first day: 0.
    ledger = LedgerOf({Asset(2024, 1, 1, 1000000), Asset(2024, 2, 1, 1120000), Asset(2024, 3, 1, 740000)});
    GChartBar chart(GraphTab::MonthlyChange, ledger, state, fonts, nullptr);
    const QImage image = Render(chart);
    QStringList labels;
    for (const RecordedText& t : Texts(chart)) {
        labels << t.text;
    }
    EXPECT_EQ(labels, (QStringList{u"-40万"_s, u"-20万"_s, u"0"_s, u"+20万"_s, u"+40万"_s, u"1月"_s, u"2月"_s,
                                   u"3月"_s}));
    // Three slots of 236 px: centres 174, 410 and 646; the zero line at 102.
    EXPECT_EQ(ClientPixel(image, 174, 80), QColor(106, 170, 106));
    EXPECT_EQ(ClientPixel(image, 174, 102), QColor(106, 170, 106));
    EXPECT_EQ(ClientPixel(image, 410, 103), QColor(192, 96, 96));
    EXPECT_EQ(ClientPixel(image, 410, 180), QColor(192, 96, 96));
    EXPECT_EQ(ClientPixel(image, 410, 101), ChartBackground);
    EXPECT_EQ(ClientPixel(image, 646, 102), QColor(106, 170, 106));
}

TEST_F(ChartWindowTest, EachBarChartReadsThePeriodOfItsOwnTab) {
    Ledger many;
    for (int i = 0; i < 48; ++i) {
        InsertIncomeSorted(many, Income(2021 + i / 12, i % 12 + 1, 25, 300000));
    }
    GChartBar income(GraphTab::IncomeTrend, many, state, fonts, nullptr);
    const auto monthLabels = [&] {
        int count = 0;
        for (const RecordedText& t : Texts(income)) {
            count += static_cast<int>(t.text.count(u'月'));
        }
        return count;
    };
    EXPECT_EQ(monthLabels(), 12);
    state.graphPeriods[TabIndex(GraphTab::IncomeTrend)] = GraphPeriod::ThreeYears;
    EXPECT_EQ(monthLabels(), 36);
    state.graphPeriods[TabIndex(GraphTab::MonthlyChange)] = GraphPeriod::SixMonths;
    state.graphPeriods[TabIndex(GraphTab::AssetTrend)] = GraphPeriod::SixMonths;
    EXPECT_EQ(monthLabels(), 36);
    state.graphPeriods[TabIndex(GraphTab::IncomeTrend)] = GraphPeriod::All;
    EXPECT_EQ(monthLabels(), 0);
}

// However dense the history, the shortened path paints exactly the pixels of the full one: a
// long history, and runs of every shape in few columns (many turns, repeated points, runs at both
// ends of the line).
TEST(LinePath, ShortenedPathPaintsTheSamePixels) {
    const auto paint = [](const std::vector<QPoint>& path) {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawChartLine(painter, path);
        return image;
    };
    std::mt19937 rng(7);
    std::vector<QPoint> points;
    for (int i = 0; i < 3000; ++i) {
        points.emplace_back(56 + i / 9, 16 + static_cast<int>(rng() % 172));
    }
    const std::vector<QPoint> shortened = LinePath(points);
    EXPECT_LT(shortened.size(), points.size() / 2);
    EXPECT_EQ(paint(shortened), paint(points));

    for (int round = 0; round < 300; ++round) {
        const int n = 2 + static_cast<int>(rng() % 200);
        const int columns = 1 + static_cast<int>(rng() % 40);
        const int rows = 2 + static_cast<int>(rng() % 60);
        points.clear();
        for (int i = 0; i < n; ++i) {
            points.emplace_back(10 + i * columns / n, 10 + static_cast<int>(rng() % rows));
        }
        ASSERT_EQ(paint(LinePath(points)), paint(points))
            << "round " << round << ": " << n << " points in " << columns << " columns";
    }
}

} // namespace

} // namespace kinvarlet
