/*
 * Renders widgets into images, searches such images for faulty edges, and delivers mouse events to
 * widgets. Rendering takes sizes in widget pixels, while the images are read in device pixels, so
 * the edge check converts its rectangle by the scale first. The two fault finders assert nothing
 * themselves: they return text, so a test can compare it with an empty string and show the faults
 * when that fails.
 */
#include "support/WidgetTestUtil.h"

#include "ui/Theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

namespace kinvarlet {

QImage RenderWidget(QWidget& widget) {
    // At scale 1 device and widget pixels coincide. Black also stands where nothing was painted,
    // so a test that must tell the two apart needs the scaled version with a colour of its own.
    return RenderWidgetScaled(widget, 1, Qt::black);
}

QImage RenderWidgetScaled(QWidget& widget, qreal scale, const QColor& unpainted) {
    // Rounded up so that a partly covered last pixel is kept: 101 px at scale 1.5 gives 152.
    QImage image(qCeil(widget.width() * scale), qCeil(widget.height() * scale), QImage::Format_RGB32);
    // Set before rendering, so that the painter takes widget coordinates and does the scaling
    // itself.
    image.setDevicePixelRatio(scale);
    image.fill(unpainted);
    widget.render(&image);
    return image;
}

QString SunkenEdgeFaults(const QImage& image, const QRect& logical, qreal scale, const QColor& unpainted) {
    // Edges are rounded, not sizes, so neighbouring areas meet without a gap: at scale 1.5 a span
    // from 3 up to 8 covers device pixels 5 to 11, and the next span starts at 12.
    const auto device = [scale](int x) { return qRound(x * scale); };
    const int left = device(logical.left());
    const int top = device(logical.top());
    const int right = device(logical.left() + logical.width()) - 1;
    const int bottom = device(logical.top() + logical.height()) - 1;
    // The limits for the bands: at scale 1.5 both together may take 3 px and each needs at least
    // 1; at scale 2 the limits are 4 and 2.
    const int thickest = qCeil(2 * scale);
    const int thinnest = qFloor(scale);
    struct Side {
        const char* name;
        QPoint start; // the outermost pixel of the first line crossed
        QPoint step;  // inwards
        QPoint along; // to the next line crossed
        int count;
        QColor outer;
        QColor inner;
    };
    // Lines crossed from just past the corners' edge bands.
    const int firstRow = top + thickest + 1;
    // Leaves out thickest + 1 lines at the far end too, as firstRow does at the near one. The
    // rectangle must be larger than both margins together for a side to be checked at all.
    const int rows = bottom - thickest - firstRow;
    const int firstColumn = left + thickest + 1;
    const int columns = right - thickest - firstColumn;
    const Side sides[] = {
        {"left", {left, firstRow}, {1, 0}, {0, 1}, rows, Theme::EdgeOuterDark, Theme::EdgeInnerDark},
        {"top", {firstColumn, top}, {0, 1}, {1, 0}, columns, Theme::EdgeOuterDark, Theme::EdgeInnerDark},
        {"right", {right, firstRow}, {-1, 0}, {0, 1}, rows, Theme::EdgeOuterLight, Theme::EdgeInnerLight},
        {"bottom", {firstColumn, bottom}, {0, -1}, {1, 0}, columns, Theme::EdgeOuterLight, Theme::EdgeInnerLight},
    };
    QString faults;
    for (const Side& side : sides) {
        for (int i = 0; i < side.count; ++i) {
            QPoint p = side.start + side.along * i;
            // Counts the pixels of one colour from p inwards and leaves p on the first other
            // pixel, so the calls must follow the order of the bands. It stops at thickest + 1,
            // which is already enough to prove a band too thick.
            const auto run = [&](const QColor& color) {
                int n = 0;
                while (image.rect().contains(p) && image.pixelColor(p) == color && n <= thickest) {
                    ++n;
                    p += side.step;
                }
                return n;
            };
            const QPoint first = p;
            const int outer = run(side.outer);
            const int inner = run(side.inner);
            const bool painted = image.rect().contains(p) && image.pixelColor(p) != unpainted;
            // At scale 1.5 the pairs 1 + 1, 1 + 2 and 2 + 1 pass, while 2 + 2 is too thick. The
            // tests against 1 matter below scale 1, where thinnest is 0 and a missing band would
            // otherwise pass.
            if (outer < thinnest || outer < 1 || inner < thinnest || inner < 1 || outer + inner > thickest ||
                outer + inner < thickest - 1 || !painted) {
                faults.append(QStringLiteral("%1 edge at (%2, %3): outer %4 px, inner %5 px, then %6\n")
                                  .arg(QString::fromUtf8(side.name))
                                  .arg(first.x())
                                  .arg(first.y())
                                  .arg(outer)
                                  .arg(inner)
                                  .arg(painted ? QStringLiteral("painted") : QStringLiteral("unpainted")));
            }
        }
    }
    return faults;
}

QString DoubledBandFaults(const QImage& single, const QImage& doubled, const QRect& rect) {
    // The fast transformation repeats each pixel without blending, so colours can be compared
    // exactly.
    const QImage scaled = single.scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Built from corner and size because QRect's right and bottom are the last pixels inside: 10
    // px from 0 end at 9, and doubling that gives 18 where the doubled area ends at 19.
    const QRect outer(rect.topLeft() * 2, rect.size() * 2);
    // The 2-px band is 4 px thick at twice the size; what lies within it is not compared.
    const QRect inner = outer.adjusted(4, 4, -4, -4);
    QString faults;
    int differing = 0;
    for (int y = outer.top(); y <= outer.bottom() && differing < 5; ++y) {
        for (int x = outer.left(); x <= outer.right() && differing < 5; ++x) {
            if (!inner.contains(x, y) && doubled.pixelColor(x, y) != scaled.pixelColor(x, y)) {
                ++differing;
                faults.append(QStringLiteral("(%1, %2) %3, not %4\n")
                                  .arg(x)
                                  .arg(y)
                                  .arg(doubled.pixelColor(x, y).name(), scaled.pixelColor(x, y).name()));
            }
        }
    }
    return faults;
}

namespace {

// button is the one that changed and held the ones down after the event, so a press names its
// button in both and a release only in the first. sendEvent returns after the widget has handled
// the event, so a test can check the result at once.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(at);
    QMouseEvent event(type, local, widget.mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

void SendMouseMove(QWidget& widget, QPoint at) {
    // With no button held, Qt passes a move on only to a widget that has mouse tracking switched
    // on.
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void SendMousePress(QWidget& widget, QPoint at, Qt::MouseButton button) {
    SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

void SendMouseRelease(QWidget& widget, QPoint at, Qt::MouseButton button) {
    SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void SendLeave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

// Takes device pixels, which must lie inside the image. The colour comes back opaque, whatever the
// alpha bits hold, so it compares equal to a plain RGB colour.
QColor PixelAt(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

void PrintTo(const QColor& color, std::ostream* os) {
    *os << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

} // namespace kinvarlet
