#pragma once

#include "ui/ReportListModel.h"

#include <QList>
#include <QRect>
#include <QTableView>

#include <span>

namespace kinvarlet {

// A list in the look of a classic report list, as the dashboard's and both history lists are: the
// 2-px sunken client edge of the chart windows, and no focus frame on a single cell. While the list
// has the keyboard focus and its window shows keyboard cues (KeyboardCues.h), a dotted frame goes
// round the current row, or round the list's inside while no row is current: gaining the focus
// alone (as the first list of the window does at start-up) makes no row current. A cell that acts
// on its own (a list's 編集 or 削除) is framed alone while current, so the keyboard user sees which
// one Enter would press.
class ReportList : public QTableView {
    Q_OBJECT

public:
    explicit ReportList(QWidget* parent);

    // Shows the rows in the columns: fixed widths, no sorting, no editing, whole rows selected,
    // each row as high as a line of the list's font and rowAir pixels more. The action columns
    // act on their own when pressed. Called once, after the list's font is set.
    void ShowRows(std::span<const ReportColumn> columns, const ReportRows& rows, int rowAir);
    // The rows changed: the list reads them again.
    void RefreshRows();
    // The model the rows are shown through (with its find); null before ShowRows.
    ReportListModel* ListModel() const { return model_; }

    // The columns whose cells act on their own when pressed: clicked, or Enter or Space while
    // current (ActionPressed).
    void SetActionColumns(QList<int> columns);

    // The focus frame's rectangle in viewport pixels: the current row's cells inside the grid (the
    // current cell alone in an action column; the whole viewport without a current row); empty
    // while none is shown.
    QRect FocusFrameRect() const;

signals:
    // Enter or Space on the current cell of an action column: press it as a click would.
    void ActionPressed(const QModelIndex& index);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    ReportListModel* model_ = nullptr;
    QList<int> actionColumns_;
};

} // namespace kinvarlet
