/*
 * Paints small charts and checks them in two ways: exact pixel colours in a raster image for axes,
 * dots and line, and recorded text calls for labels. Each test takes snapshots through
 * ComputeMiniChart and hands the resulting geometry to PaintMiniChart. Expected positions are
 * either fixed pixel numbers or read back from that same geometry.
 */
#include "panels/dashboard/MiniChart.h"

#include "analytics/Calendar.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/Theme.h"

#include "DashboardTestData.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

const QColor ChartBackground{249, 249, 249};
const QColor Axis{204, 204, 204};
const QColor Line{153, 153, 153};
const QColor Dot{68, 68, 68};

QImage Paint(const MiniChartGeometry& g) {
    QImage image(g.width, g.height, QImage::Format_RGB32);
    // Black is none of the chart's colours, so a pixel that painting leaves untouched fails every
    // colour check.
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintMiniChart(painter, g, CreateFonts());
    return image;
}

// The newest snapshot's label at the chart's right end stays whole inside the chart.
TEST(PaintMiniChart, DateLabelsStayWholeInsideTheChart) {
    Ledger ledger;
    AppendAsset(ledger, 2026, 12, 16, 3300000, u"");
    AppendAsset(ledger, 2026, 6, 1, 3200000, u"");
    const MiniChartGeometry g = ComputeMiniChart(ledger.AssetList, JulianDay(2026, 12, 16), 300, 120);
    TextRecorder recorder(QSize(g.width, g.height));
    {
        // The inner block ends the painter before the recorder is read, and a paint device must
        // outlive its active painter.
        QPainter painter(&recorder);
        PaintMiniChart(painter, g, CreateFonts());
    }
    for (const QString& label : {u"6/1"_s, u"12/16"_s}) {
        const QList<RecordedText> found = FindTexts(recorder.Texts(), label);
        // A missing label has to stop the test here, since front() on an empty list is undefined.
        // A label painted twice fails too.
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        EXPECT_TRUE(found.front().Inside(QRect(0, 0, g.width, g.height))) << label.toStdString();
    }
}

TEST(PaintMiniChart, AnEmptyChartIsItsBackgroundAndAxes) {
    const QImage image = Paint(ComputeMiniChart({}, JulianDay(2024, 5, 15), 300, 120));
    EXPECT_EQ(PixelAt(image, 0, 0), ChartBackground);
    EXPECT_EQ(PixelAt(image, 299, 119), ChartBackground);
    // The axis from (52, 10) to (52, 96) and the baseline on to (290, 96), end points left out.
    EXPECT_EQ(PixelAt(image, 52, 9), ChartBackground);
    EXPECT_EQ(PixelAt(image, 52, 10), Axis);
    EXPECT_EQ(PixelAt(image, 52, 95), Axis);
    EXPECT_EQ(PixelAt(image, 52, 96), Axis); // the baseline's first pixel
    EXPECT_EQ(PixelAt(image, 51, 96), ChartBackground);
    EXPECT_EQ(PixelAt(image, 289, 96), Axis);
    EXPECT_EQ(PixelAt(image, 290, 96), ChartBackground);
    // The two pixels beside the corner, one above and one below the baseline, show that both lines
    // are a single pixel wide.
    EXPECT_EQ(PixelAt(image, 53, 95), ChartBackground);
    EXPECT_EQ(PixelAt(image, 53, 97), ChartBackground);
}

TEST(PaintMiniChart, DotsLineAndLabelsWhereTheGeometrySaysSo) {
    const std::vector<AssetRecord> assets = {Asset(2024, 5, 5, 2150000), Asset(2024, 4, 10, 2105000),
                                             Asset(2024, 3, 20, 2000000)};
    const MiniChartGeometry g = ComputeMiniChart(assets, JulianDay(2024, 5, 15), 500, 150);
    const QImage image = Paint(g);
    for (const ChartMark& m : g.marks) {
        EXPECT_EQ(PixelAt(image, m.x, m.y), Dot) << m.x;
        EXPECT_EQ(PixelAt(image, m.dot.left, m.y), Dot) << m.x;
        // The right and bottom edges of a dot are exclusive, so its last painted pixel lies one
        // before them.
        EXPECT_EQ(PixelAt(image, m.dot.right - 1, m.y), Dot) << m.x;
        EXPECT_EQ(PixelAt(image, m.x, m.dot.top), Dot) << m.x;
        EXPECT_EQ(PixelAt(image, m.x, m.dot.bottom - 1), Dot) << m.x;
    }
    // Halfway between the first two dots the line passes.
    const ChartMark& a = g.marks[0];
    const ChartMark& b = g.marks[1];
    const int x = (a.x + b.x) / 2;
    // Multiplying before dividing keeps the integer error below one pixel. From (100, 80) to (141,
    // 60), x is 120 and y is 80 - 400 / 41 = 71. The divisor is not zero because the two dots have
    // different dates.
    const int y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    bool line = false;
    // One exact hit within two pixels of y is enough, which allows for rounding and blended edges.
    for (int dy = -2; dy <= 2; ++dy) {
        line = line || PixelAt(image, x, y + dy) == Line;
    }
    EXPECT_TRUE(line);

    TextRecorder recorder(QSize(500, 150));
    QPainter painter(&recorder);
    PaintMiniChart(painter, g, CreateFonts());
    painter.end();
    QStringList texts;
    for (const RecordedText& t : recorder.Texts()) {
        texts << t.text;
        EXPECT_EQ(t.color, QColor(136, 136, 136)) << t.text.toStdString();
    }
    // The order counts as well: amounts from low to high, then dates from old to new. 万 is 10,000,
    // so 2,000,000 reads 200万.
    EXPECT_EQ(texts, (QStringList{u"190万"_s, u"200万"_s, u"210万"_s, u"220万"_s, u"230万"_s, u"3/20"_s,
                                  u"4/10"_s, u"5/5"_s}));
}

TEST(PaintMiniChart, LabelsLeftOutAreNotPainted) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    // An amount near Max has 15 digits before 万, at least 16 characters, so the limit below
    // catches such a label if it is painted.
    const MiniChartGeometry g = ComputeMiniChart({Asset(2024, 5, 1, Max)}, JulianDay(2024, 5, 15), 500, 150);
    TextRecorder recorder(QSize(500, 150));
    QPainter painter(&recorder);
    PaintMiniChart(painter, g, CreateFonts());
    painter.end();
    for (const RecordedText& t : recorder.Texts()) {
        EXPECT_LE(t.text.size(), 15) << t.text.toStdString();
    }
}

} // namespace

} // namespace kinvarlet
