#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

class QWidget;

namespace kinvarlet {

class RecordingPaintEngine;

// One text as it was painted: its characters, where it starts, its colour and font.
struct RecordedText {
    QString text;
    QPoint topLeft; // the top-left corner of the text's line box, in the rendered widget's pixels
    QSize size;     // the line box: the text's advance by the font's line height
    QColor color;   // the pen the text was painted with
    QFont font;

    QRect Bounds() const { return QRect(topLeft, size); }
    // True when the text's whole line box lies inside r.
    bool Inside(const QRect& r) const { return r.contains(Bounds()); }
};

// A paint device that paints nothing but writes down every text drawn on it. Rendering a widget
// tree onto it (QWidget::render) catches the texts of every visible widget in painting order,
// those painted through the style included (list cells, headers, line edits).
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size);
    ~TextRecorder() override;
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    QPaintEngine* paintEngine() const override;
    const QList<RecordedText>& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    QList<RecordedText> texts_;
    std::unique_ptr<RecordingPaintEngine> engine_;
};

// Renders widget with its visible children and returns the texts painted, in the widget's own
// coordinates (for a top-level window: window pixels).
QList<RecordedText> RecordTexts(QWidget& widget);

// The recorded texts equal to text, in painting order.
QList<RecordedText> FindTexts(const QList<RecordedText>& texts, const QString& text);
// The recorded texts whose line box lies inside r.
QList<RecordedText> TextsInside(const QList<RecordedText>& texts, const QRect& r);

} // namespace kinvarlet
