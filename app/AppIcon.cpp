#include "app/AppIcon.h"

#include "ui/Theme.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace kinvarlet {

void PaintAppIcon(QPainter& painter, int size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size;
    // The sidebar's dark grey as the tile.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::IconTile);
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    // Three light bars: the monthly charts.
    painter.setBrush(Theme::IconBars);
    const qreal barWidth = s * 0.16;
    const qreal base = s * 0.82;
    const qreal heights[] = {0.22, 0.34, 0.28};
    for (int i = 0; i < 3; ++i) {
        const qreal x = s * 0.17 + i * s * 0.24;
        painter.drawRect(QRectF(x, base - heights[i] * s, barWidth, heights[i] * s));
    }
    // The rising total, in the colour of a rise.
    QPainterPath line;
    line.moveTo(s * 0.14, s * 0.58);
    line.lineTo(s * 0.40, s * 0.42);
    line.lineTo(s * 0.60, s * 0.48);
    line.lineTo(s * 0.86, s * 0.20);
    QPen pen(Theme::IconRise, std::max<qreal>(1.5, s * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    // The newest snapshot as a white dot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::IconDot);
    painter.drawEllipse(QPointF(s * 0.86, s * 0.20), s * 0.07, s * 0.07);
    painter.restore();
}

namespace {

// The icon painted when a size of it is asked for: no pixmap is kept between the asks, and a size
// outside the list is drawn for itself rather than scaled from another.
class PaintedIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int size = std::min(rect.width(), rect.height());
        painter->save();
        painter->translate(rect.x() + (rect.width() - size) / 2, rect.y() + (rect.height() - size) / 2);
        PaintAppIcon(*painter, size);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : AppIconSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new PaintedIconEngine; }
    QString key() const override { return QStringLiteral("KinvarletPaintedIcon"); }
};

} // namespace

QIcon AppIcon() {
    return QIcon(new PaintedIconEngine);
}

} // namespace kinvarlet
