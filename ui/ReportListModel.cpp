/*
 * Presents a row source to Qt's views as a read-only table, narrowed by a find when its query has
 * words. Refilter turns the words into a list of source rows, and each cell request goes through
 * SourceRow before the source is asked. Cell and heading texts are not kept here, only the folded
 * search texts, so the source must call for Reset when its rows change.
 */
#include "ui/ReportListModel.h"

#include "ui/FindText.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"
#include "ui/ToolTips.h"

#include <QColor>

#include <algorithm>
#include <climits>

namespace kinvarlet {

// The columns are copied, so the span may end with this call; the rows are held by reference and
// must outlive the model.
ReportListModel::ReportListModel(std::span<const ReportColumn> columns, const ReportRows& rows, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns.begin(), columns.end()), rows_(rows) {}

void ReportListModel::Reset() {
    beginResetModel();
    // Dropped even when the row count is the same: Refilter notices outdated texts only by their
    // number.
    folded_.clear();
    if (Filtered()) {
        Refilter();
    }
    endResetModel();
}

void ReportListModel::SetFilter(const QString& query) {
    beginResetModel();
    words_ = FindWords(query);
    if (Filtered()) {
        Refilter();
    } else {
        // Only the row list is given up; the folded texts stay, so the next find need not fold
        // them again.
        shown_.clear();
        shown_.shrink_to_fit();
    }
    endResetModel();
}

void ReportListModel::Refilter() {
    const size_t n = rows_.RowCount();
    if (folded_.size() != n) {
        folded_.clear();
        folded_.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            folded_.push_back(FoldForFind(ToQString(rows_.SearchText(i))));
        }
    }
    shown_.clear();
    for (size_t i = 0; i < n; ++i) {
        if (HoldsEveryWord(folded_[i], words_)) {
            shown_.push_back(i);
        }
    }
}

size_t ReportListModel::SourceRow(int row) const {
    return Filtered() ? shown_[static_cast<size_t>(row)] : static_cast<size_t>(row);
}

// Refilter adds rows in ascending order, which the binary search relies on. With 2, 5 and 9 shown,
// source row 5 gives 1, while 6 stops at 9 and gives nothing.
std::optional<int> ReportListModel::ShownRow(size_t source) const {
    if (!Filtered()) {
        return source < rows_.RowCount() ? std::optional<int>(static_cast<int>(source)) : std::nullopt;
    }
    const auto found = std::lower_bound(shown_.begin(), shown_.end(), source);
    if (found == shown_.end() || *found != source) {
        return std::nullopt;
    }
    return static_cast<int>(found - shown_.begin());
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    if (parent.isValid()) {
        return 0;
    }
    const size_t n = Filtered() ? shown_.size() : rows_.RowCount();
    // Qt counts rows in int, so a larger count is capped rather than wrapped.
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportListModel::Alignment(int column) const {
    switch (Column(column).kind) {
    case ReportColumnKind::Action:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case ReportColumnKind::Number:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    // SourceRow and Column index without a check, so an index past the end must stop here.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const size_t row = SourceRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return ToQString(rows_.CellText(row, index.column()));
    case Qt::TextAlignmentRole:
        return Alignment(index.column());
    case Qt::ToolTipRole: {
        // A memo column answers with its own text and never falls through to the row's tooltip;
        // elsewhere a cell's detail comes before the row's.
        if (Column(index.column()).kind == ReportColumnKind::Memo) {
            return MemoToolTip(rows_.CellText(row, index.column()));
        }
        // A cell's own detail is plain text the user typed (an account name): shown as typed.
        if (const std::u16string detail = rows_.CellDetail(row, index.column()); !detail.empty()) {
            return MemoToolTip(detail);
        }
        const std::u16string tip = rows_.RowToolTip(row);
        return tip.empty() ? QVariant() : QVariant(ToQString(tip));
    }
    case Qt::AccessibleDescriptionRole:
        if (Column(index.column()).kind != ReportColumnKind::Memo) {
            if (const std::u16string detail = rows_.CellDetail(row, index.column()); !detail.empty()) {
                return ToQString(detail);
            }
        }
        return {};
    case Qt::ForegroundRole:
        if (const std::optional<Tone> tone = rows_.CellTone(row, index.column())) {
            return ToneColor(*tone);
        }
        // An empty variant leaves the text colour to the view.
        return {};
    default:
        return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return ToQString(Column(section).header);
    case Qt::TextAlignmentRole:
        return Alignment(section);
    default:
        return {};
    }
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const {
    // Rows can be selected, nothing can be edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace kinvarlet
