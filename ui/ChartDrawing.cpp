#include "ui/ChartDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <vector>

namespace kinvarlet {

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

// Within one column the line only goes up and down. It covers the rows from the topmost point to
// the bottommost, one row more above where it turns back on the topmost row and one more below
// where it turns back on the bottommost (the round join's half disc), and around the first and
// last points what their joins with the neighbouring columns add, which depends only on which way
// the line leaves the first point and reaches the last. So the run keeps its first point, its
// first turn on either extreme row, the first turn on the other one after that, and its last
// point; where two of these fall on one row, the point just before the second stays between them
// so that the turn is still made. rows holds the run's rows in order, a repeated row once.
void AppendColumnRun(std::vector<QPoint>& path, int x, const std::vector<int>& rows) {
    const size_t last = rows.size() - 1;
    const auto [topmost, bottommost] = std::minmax_element(rows.begin(), rows.end());
    const int top = *topmost;
    const int bottom = *bottommost;
    path.emplace_back(x, rows[0]);
    // A point between the first and the last on an extreme row is a turn there.
    size_t turn = 1;
    while (turn < last && rows[turn] != top && rows[turn] != bottom) {
        ++turn;
    }
    if (turn < last) {
        if (rows[turn] == rows[0]) {
            path.emplace_back(x, rows[turn - 1]);
        }
        path.emplace_back(x, rows[turn]);
        const int other = rows[turn] == top ? bottom : top;
        size_t next = turn + 1;
        while (next < last && rows[next] != other) {
            ++next;
        }
        if (next < last) {
            path.emplace_back(x, rows[next]);
            turn = next;
        }
        if (rows[turn] == rows[last]) {
            path.emplace_back(x, rows[last - 1]);
        }
    }
    if (last > 0) {
        path.emplace_back(x, rows[last]);
    }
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

std::vector<QPoint> LinePath(const std::vector<QPoint>& points) {
    std::vector<QPoint> path;
    path.reserve(points.size());
    std::vector<int> run;
    size_t i = 0;
    while (i < points.size()) {
        const int x = points[i].x();
        run.clear();
        for (; i < points.size() && points[i].x() == x; ++i) {
            if (run.empty() || run.back() != points[i].y()) {
                run.push_back(points[i].y());
            }
        }
        AppendColumnRun(path, x, run);
    }
    return path;
}

std::optional<size_t> NearestChartPoint(std::span<const QPoint> points, QPoint at, int radius) {
    std::optional<size_t> nearest;
    int64_t best = static_cast<int64_t>(radius) * radius;
    for (size_t i = 0; i < points.size(); ++i) {
        const int64_t dx = points[i].x() - at.x();
        const int64_t dy = points[i].y() - at.y();
        const int64_t d = dx * dx + dy * dy;
        // The newer of two points at one distance wins: it is drawn on top.
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void ShowChartToolTip(QWidget* chart, QPoint globalPos, const QString& text) {
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(globalPos, text, chart);
    }
}

} // namespace kinvarlet
