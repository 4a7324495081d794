#pragma once

#include <QRect>
#include <QTableView>

// A list in the look of a classic report list, as the dashboard's and both history lists are: the
// 2-px sunken client edge of the chart windows, and no focus frame on a single cell. While the list
// has the keyboard focus and a current row, a dotted frame goes round that whole row. Gaining the
// focus alone (as the first list of the window does at start-up) makes no row current, so nothing
// is framed until the user picks a row with the mouse or the arrow keys.
class ReportList : public QTableView {
    Q_OBJECT

public:
    explicit ReportList(QWidget* parent);

    // The focus frame's rectangle in viewport pixels: the current row's cells inside the grid;
    // empty while none is shown.
    QRect FocusFrameRect() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
