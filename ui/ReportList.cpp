#include "ui/ReportList.h"

#include "ui/KeyboardCues.h"
#include "ui/Theme.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <utility>

namespace kinvarlet {

namespace {

// Cells never show the style's own focus frame: the list frames the whole row instead.
class NoCellFocusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        cell.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, cell, index);
    }
};

} // namespace

ReportList::ReportList(QWidget* parent) : QTableView(parent) {
    SetSunkenClientEdge(*this);
    setItemDelegate(new NoCellFocusDelegate(this));
    WatchKeyboardCues();
}

void ReportList::ShowRows(std::span<const ReportColumn> columns, const ReportRows& rows, int rowAir) {
    QHeaderView* side = verticalHeader();
    side->hide();
    // Rows as tight as a classic report list's: a line of text and a little air, whatever the
    // style's roomier default says. Set before the model comes, so that the header sizes its
    // sections once, not once for the style's default and again for every row.
    const int rowHeight = fontMetrics().height() + rowAir;
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setMinimumSectionSize(rowHeight);
    side->setDefaultSectionSize(rowHeight);
    model_ = new ReportListModel(columns, rows, this);
    setModel(model_);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // Tab leaves the list for the next control; the arrow keys still move between rows.
    setTabKeyNavigation(false);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    QList<int> actions;
    for (size_t i = 0; i < columns.size(); ++i) {
        header->resizeSection(static_cast<int>(i), columns[i].width);
        if (columns[i].kind == ReportColumnKind::Action) {
            actions.append(static_cast<int>(i));
        }
    }
    SetActionColumns(std::move(actions));
}

void ReportList::RefreshRows() {
    if (model_ != nullptr) {
        model_->Reset();
    }
}

void ReportList::SetActionColumns(QList<int> columns) {
    actionColumns_ = std::move(columns);
    viewport()->update();
}

QRect ReportList::FocusFrameRect() const {
    const QModelIndex current = currentIndex();
    if (!ShowsFocusCue(this) || model() == nullptr) {
        return {};
    }
    if (!current.isValid()) {
        // Focused with no row picked yet: the frame goes round the list's inside.
        return viewport()->rect();
    }
    if (actionColumns_.contains(current.column())) {
        return visualRect(current);
    }
    const int row = current.row();
    const QRect first = visualRect(model()->index(row, 0, current.parent()));
    const QRect last = visualRect(model()->index(row, model()->columnCount(current.parent()) - 1, current.parent()));
    return first.united(last);
}

void ReportList::focusInEvent(QFocusEvent* event) {
    // Qt makes the first cell current whenever a list without a current cell gains the focus; a
    // report list waits for the user to pick a row (an arrow key then starts at the first one).
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid() && selectionModel() != nullptr) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ReportList::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const QModelIndex current = currentIndex();
    if (plain && activates && current.isValid() && actionColumns_.contains(current.column())) {
        emit ActionPressed(current);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags ReportList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    // A key that moves the current row without Shift selects that row alone, Ctrl held or not
    // (Qt would move only the dotted frame with Ctrl): the frame and the highlight stay on one row,
    // so Enter or Space on a 削除 cell acts on the row the user sees picked. Shift still extends.
    if (event != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (IsListNavigationKey(key->key()) && (key->modifiers() & Qt::ShiftModifier) == 0) {
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        }
    }
    return QTableView::selectionCommand(index, event);
}

void ReportList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    viewport()->update(); // the frame spans the rows, not just the two cells Qt repaints
}

void ReportList::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    const QRect frame = FocusFrameRect();
    if (frame.isEmpty()) {
        return;
    }
    // The classic focus rectangle: every other pixel of a 1-px line, dark on a light row and light
    // on a dark (selected) one.
    const bool selected = selectionModel() != nullptr && selectionModel()->isSelected(currentIndex());
    const QColor background = palette().color(selected ? QPalette::Highlight : QPalette::Base);
    const QBrush dots(background.value() >= 128 ? Qt::black : Qt::white, Qt::Dense4Pattern);
    QPainter painter(viewport());
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), dots);
    painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), dots);
    painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), dots);
    painter.fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), dots);
}

} // namespace kinvarlet
