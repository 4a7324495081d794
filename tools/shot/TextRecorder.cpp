#include "tools/shot/TextRecorder.h"

#include <QPaintEngine>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kinvarlet {

class RecordingPaintEngine : public QPaintEngine {
public:
    explicit RecordingPaintEngine(QList<RecordedText>& texts)
        // Every feature claimed, so that QPainter hands texts over as texts (never as paths) and
        // passes transforms through instead of emulating them.
        : QPaintEngine(QPaintEngine::AllFeatures), texts_(texts) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            pen_ = state.pen();
        }
        if (dirty & DirtyTransform) {
            transform_ = state.transform();
        }
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        const QString text = item.text();
        if (text.isEmpty()) {
            return;
        }
        const QPointF baseline = transform_.map(origin);
        const qreal width = transform_.mapRect(QRectF(0, 0, item.width(), 1)).width();
        // QPainter hands over one item per font of a fallback chain ("￥" and "85,000" may come
        // from two fonts). The pieces of one line follow each other on one baseline; they are
        // joined again so that the recorded text is the text the program painted.
        if (!texts_.isEmpty() && last_.count == texts_.size() && qAbs(baseline.y() - last_.baseline.y()) < 0.01 &&
            qAbs(baseline.x() - (last_.baseline.x() + last_.width)) < 0.75 && pen_.color() == texts_.last().color) {
            last_.width = baseline.x() + width - last_.baseline.x();
            last_.ascent = std::max(last_.ascent, item.ascent());
            last_.descent = std::max(last_.descent, item.descent());
            texts_.last().text += text;
            SetBox(texts_.last(), last_);
            return;
        }
        last_ = Piece{baseline, width, item.ascent(), item.descent(), texts_.size() + 1};
        RecordedText recorded{text, {}, {}, pen_.color(), item.font()};
        SetBox(recorded, last_);
        texts_.append(recorded);
    }

    // Everything else paints nothing.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

private:
    // The last recorded text's line as painted, kept to join the pieces of one line.
    struct Piece {
        QPointF baseline;
        qreal width = 0;
        qreal ascent = 0;
        qreal descent = 0;
        qsizetype count = 0; // the number of recorded texts right after this one was recorded
    };

    void SetBox(RecordedText& recorded, const Piece& piece) const {
        const qreal scale = transform_.m22() != 0 ? std::abs(transform_.m22()) : 1.0;
        recorded.topLeft = QPoint(static_cast<int>(std::lround(piece.baseline.x())),
                                  static_cast<int>(std::lround(piece.baseline.y() - piece.ascent * scale)));
        recorded.size = QSize(static_cast<int>(std::ceil(piece.width)),
                              static_cast<int>(std::ceil((piece.ascent + piece.descent) * scale)));
    }

    QList<RecordedText>& texts_;
    Piece last_;
    QPen pen_;
    QTransform transform_;
};

TextRecorder::TextRecorder(QSize size)
    : size_(size), engine_(std::make_unique<RecordingPaintEngine>(texts_)) {}

TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const {
    return engine_.get();
}

int TextRecorder::metric(PaintDeviceMetric metric) const {
    // A 96-DPI screen of the recorder's size, as the widgets are laid out for.
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return qRound(size_.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(size_.height() * 25.4 / 96);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

QList<RecordedText> RecordTexts(QWidget& widget) {
    TextRecorder recorder(widget.size());
    widget.render(&recorder);
    return recorder.Texts();
}

QList<RecordedText> FindTexts(const QList<RecordedText>& texts, const QString& text) {
    QList<RecordedText> found;
    for (const RecordedText& t : texts) {
        if (t.text == text) {
            found.append(t);
        }
    }
    return found;
}

QList<RecordedText> TextsInside(const QList<RecordedText>& texts, const QRect& r) {
    QList<RecordedText> found;
    for (const RecordedText& t : texts) {
        if (t.Inside(r)) {
            found.append(t);
        }
    }
    return found;
}

} // namespace kinvarlet
