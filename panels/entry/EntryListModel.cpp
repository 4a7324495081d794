/*
 * Presents the rows of a source to Qt's item views, turning each role a view asks for into text,
 * alignment, tooltip or colour. Row counts and cell texts come from the source's functions at the
 * moment of the call, so whoever changes the list must call Reset for the views to notice.
 */
#include "panels/entry/EntryListModel.h"

#include "ui/Theme.h"
#include "ui/ToQString.h"
#include "ui/ToolTips.h"

#include <QColor>

#include <climits>

// The columns are copied, so the span need not outlive the constructor.
EntryListModel::EntryListModel(std::span<const ListColumn> columns, EntryListSource source, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns.begin(), columns.end()), source_(std::move(source)) {}

void EntryListModel::Reset() {
    // Nothing happens between the two calls because no rows are stored here; the pair alone makes
    // views drop their old indexes and ask again.
    beginResetModel();
    endResetModel();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        // In a table, cells have no children.
        return 0;
    }
    const size_t n = source_.rowCount();
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

int EntryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant EntryListModel::Alignment(int column) const {
    return QVariant::fromValue(Column(column).centred ? Qt::Alignment(Qt::AlignCenter)
                                                      : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    // The row count is read again here, so an index kept from before the list shrank yields an
    // empty value and the source is not asked for a missing row.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const size_t row = static_cast<size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return ToQString(source_.text(row, index.column()));
    case Qt::TextAlignmentRole:
        return Alignment(index.column());
    case Qt::ToolTipRole:
        // A memo too long for its column ends with "…": the tooltip shows all of it.
        return index.column() == MemoColumn ? MemoToolTip(source_.text(row, index.column())) : QVariant();
    case Qt::ForegroundRole:
        // Calling an empty std::function would throw.
        if (source_.tone) {
            if (const std::optional<Tone> tone = source_.tone(row, index.column())) {
                return ToneColor(*tone);
            }
        }
        return {};
    default:
        return {};
    }
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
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

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
