#pragma once

#include <QWidget>

#include <cstddef>

class QLabel;
class QLineEdit;

namespace kinvarlet {

struct Fonts;

// The find bar of a history list: one field and the count of the rows shown ("12 / 3,640 件").
// Hidden until Ctrl+F opens it; the panel places it under the list, at the bottom of the history
// card, while it is open.
class FindBar : public QWidget {
    Q_OBJECT

public:
    FindBar(const Fonts& fonts, QWidget* parent);

    QLineEdit* Field() const { return field_; }
    void SetCount(size_t shown, size_t total);
    // Its height in pixels.
    static constexpr int Height = 32;

signals:
    void QueryChanged(const QString& query);
    // Down or Return in the field: on into the rows found.
    void IntoList();
    // Escape in the field.
    void CloseAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* field_ = nullptr;
    QLabel* count_ = nullptr;
};

// The count as the bar shows it: "12 / 3,640 件".
QString FindCountText(size_t shown, size_t total);

} // namespace kinvarlet
