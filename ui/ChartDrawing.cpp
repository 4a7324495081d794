#include "ui/ChartDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int DotRadius = 4;
constexpr std::array<int, 2 * DotRadius + 1> DotHalfWidths{2, 3, 4, 4, 4, 4, 4, 3, 2};

// A long history has tens of thousands of dots: copying a ready image is several times quicker
// than filling an ellipse for each.
QImage MakeDotStamp() {
    QImage stamp(2 * DotRadius + 1, 2 * DotRadius + 1, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    for (int row = 0; row < stamp.height(); ++row) {
        const int half = DotHalfWidths[static_cast<size_t>(row)];
        painter.fillRect(QRect(DotRadius - half, row, 2 * half + 1, 1), SnapshotDotColor);
    }
    return stamp;
}

} // namespace

// A wide pen's outline through thousands of points costs far more than linear time to fill, so
// the line goes in short pieces. Each piece repeats the last segment of the one before: every
// corner is joined within some piece, and the flat ends a piece adds lie inside the segment it
// shares with its neighbour. A point repeated (two snapshots on one pixel) is dropped first, as
// one polyline passes over it: a repeated segment of no length would join nothing.
void DrawChartLine(QPainter& painter, std::span<const QPoint> points) {
    constexpr size_t PieceSegments = 16;
    std::vector<QPoint> path;
    path.reserve(points.size());
    for (const QPoint& p : points) {
        if (path.empty() || path.back() != p) {
            path.push_back(p);
        }
    }
    const size_t n = path.size();
    if (n < 2) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ChartLineColor, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    for (size_t start = 0;;) {
        const size_t end = std::min(start + PieceSegments, n - 1);
        painter.drawPolyline(path.data() + start, static_cast<int>(end - start + 1));
        if (end == n - 1) {
            break;
        }
        start = end - 1;
    }
    painter.restore();
}

Rect SnapshotDotBox(QPoint centre) {
    return Rect{centre.x() - DotRadius, centre.y() - DotRadius, centre.x() + DotRadius + 1,
                centre.y() + DotRadius + 1};
}

void DrawSnapshotDot(QPainter& painter, QPoint centre) {
    static const QImage stamp = MakeDotStamp();
    const Rect box = SnapshotDotBox(centre);
    painter.drawImage(box.left, box.top, stamp);
}
