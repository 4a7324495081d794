#include "app/ChartDrawing.h"
#include "support/WidgetTestUtil.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

const QColor Paper{255, 255, 255};
const QColor Line{153, 153, 153};
const QColor Dot{68, 68, 68};

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// Points across the image with a sharp corner at every one of them.
std::vector<QPoint> Zigzag(int n, std::mt19937& rng) {
    std::vector<QPoint> points;
    for (int i = 0; i < n; ++i) {
        points.emplace_back(5 + i * 590 / n, 5 + static_cast<int>(rng() % 140));
    }
    return points;
}

class DrawChartLineTest : public ::testing::TestWithParam<int> {};

// However many pieces the line is drawn in, its pixels are those of one 2-px polyline with
// round joins and flat ends, and a painter set up for smooth drawing does not change them.
TEST_P(DrawChartLineTest, SamePixelsAsOneRoundJoinedPolyline) {
    std::mt19937 rng(7);
    const std::vector<QPoint> points = Zigzag(GetParam(), rng);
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

INSTANTIATE_TEST_SUITE_P(PointCounts, DrawChartLineTest, ::testing::Values(2, 3, 48, 49, 50, 97, 1000),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_points";
                         });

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
