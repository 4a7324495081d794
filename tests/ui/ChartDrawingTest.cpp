#include "support/WidgetTestUtil.h"
#include "ui/ChartDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace kinvarlet {

namespace {

const QColor Paper{255, 255, 255};
const QColor Line{153, 153, 153};
const QColor Dot{68, 68, 68};

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

struct LineCase {
    const char* name;
    int count;   // points
    int columns; // 0: each point in a column of its own
    int repeats; // each point given this many times in a row
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

// Points across the image with a sharp corner at nearly every one of them; with columns, runs of
// points up and down single pixel columns as a long history has them.
std::vector<QPoint> Points(const LineCase& c) {
    std::mt19937 rng(7);
    std::vector<QPoint> points;
    for (int i = 0; i < c.count; ++i) {
        const int x = c.columns == 0 ? 5 + i * 590 / c.count : 5 + i * c.columns / c.count;
        const QPoint p(x, 5 + static_cast<int>(rng() % 140));
        points.insert(points.end(), static_cast<size_t>(c.repeats), p);
    }
    return points;
}

class DrawChartLineTest : public ::testing::TestWithParam<LineCase> {};

// However many pieces the line is drawn in, its pixels are those of one 2-px polyline with
// round joins and flat ends, and a painter set up for smooth drawing does not change them.
TEST_P(DrawChartLineTest, SamePixelsAsOneRoundJoinedPolyline) {
    const std::vector<QPoint> points = Points(GetParam());
    QImage expected = Blank({600, 150});
    {
        QPainter painter(&expected);
        painter.setPen(QPen(Line, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    QImage drawn = Blank({600, 150});
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::red, 5));
        DrawChartLine(painter, points);
        EXPECT_EQ(painter.pen(), QPen(Qt::red, 5)) << "the painter's pen is left as it was";
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    }
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DrawChartLineTest,
    ::testing::Values(LineCase{"two_points", 2, 0, 1}, LineCase{"three_points", 3, 0, 1},
                      LineCase{"16_segments", 17, 0, 1}, LineCase{"17_segments", 18, 0, 1},
                      LineCase{"32_segments", 33, 0, 1}, LineCase{"48_segments", 49, 0, 1},
                      LineCase{"49_segments", 50, 0, 1}, LineCase{"96_segments", 97, 0, 1},
                      LineCase{"999_segments", 1000, 0, 1},
                      // Two snapshots on one pixel, some of them where one piece ends.
                      LineCase{"every_point_twice", 500, 0, 2}, LineCase{"every_point_thrice", 500, 0, 3},
                      LineCase{"dense_columns", 3000, 300, 1}, LineCase{"dense_columns_twice", 1500, 300, 2},
                      LineCase{"one_point_repeated", 1, 0, 60}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(DrawChartLine, NothingForFewerThanTwoPoints) {
    for (const std::vector<QPoint>& points : {std::vector<QPoint>{}, std::vector<QPoint>{{20, 20}}}) {
        QImage image = Blank({40, 40});
        QPainter painter(&image);
        DrawChartLine(painter, points);
        painter.end();
        EXPECT_EQ(image, Blank({40, 40})) << points.size() << " points";
    }
}

TEST(SnapshotDot, BoxReachesFourPixelsEachWayFromTheCentre) {
    EXPECT_EQ(SnapshotDotBox(QPoint(56, 102)), (Rect{52, 98, 61, 107}));
    EXPECT_EQ(SnapshotDotBox(QPoint(0, -3)), (Rect{-4, -7, 5, 2}));
}

// Rows 5, 7, 9, 9, 9, 9, 9, 7 and 5 px wide, centred on the point; the painter's own pen, brush
// and smoothing play no part.
TEST(SnapshotDot, FillsANinePixelDiscAndNothingElse) {
    constexpr QPoint Centre{10, 12};
    QImage image = Blank({21, 25});
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::blue, 3));
        painter.setBrush(Qt::red);
        DrawSnapshotDot(painter, Centre);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int dx = std::abs(x - Centre.x());
            const int dy = std::abs(y - Centre.y());
            const int half = dy == 4 ? 2 : dy == 3 ? 3 : 4;
            const bool inDisc = dy <= 4 && dx <= half;
            EXPECT_EQ(PixelAt(image, x, y), inDisc ? Dot : Paper) << x << ", " << y;
        }
    }
}

} // namespace

} // namespace kinvarlet
