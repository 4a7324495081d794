/*
 * Answers the view's questions about the history table straight from the Ledger's asset list. Each
 * data call that passes the index and role checks formats its row afresh through RecentListRow and
 * hands out one piece of it, as text, colour or tooltip. Since no rows are stored, a change in the
 * Ledger reaches the view only once Reset tells it to ask again.
 */
#include "panels/dashboard/RecentListModel.h"

#include "panels/dashboard/RecentList.h"
#include "store/Ledger.h"

#include "ui/Theme.h"
#include "ui/ToQString.h"
#include "ui/ToolTips.h"

#include <QColor>

RecentListModel::RecentListModel(const Ledger& ledger, QObject* parent)
    : QAbstractTableModel(parent), ledger_(ledger) {}

int RecentListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children, so only the root
    // reports rows.
    return parent.isValid() ? 0 : static_cast<int>(RecentListRowCount(ledger_.AssetList));
}

int RecentListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RecentListColumns;
}

QVariant RecentListModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the list as it is now, so an index from before the list shrank
    // yields an empty value instead of reading past its end.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() < 0 ||
        index.column() >= RecentListColumns) {
        return {};
    }
    // Views ask for many roles per cell; the unused ones leave here, before a row is formatted for
    // nothing.
    if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::ToolTipRole) {
        return {};
    }
    const RecentRow row = RecentListRow(ledger_.AssetList, static_cast<size_t>(index.row()));
    if (role == Qt::ToolTipRole) {
        // A memo too long for its column ends with "…": the tooltip shows all of it.
        return index.column() == RecentListMemoColumn ? MemoToolTip(row.memo) : QVariant();
    }
    if (role == Qt::ForegroundRole) {
        if (index.column() == RecentListChangeColumn && row.changeTone) {
            return ToneColor(*row.changeTone);
        }
        return {}; // the view's normal text colour
    }
    switch (index.column()) {
    case 0:
        return ToQString(row.date);
    case 1:
        return ToQString(row.amount);
    case 2:
        return ToQString(row.change);
    default:
        return ToQString(row.memo);
    }
}

QVariant RecentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= RecentListColumns) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromUtf16(RecentListHeadings[section]);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags RecentListModel::flags(const QModelIndex& index) const {
    // Rows can be selected, nothing can be edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void RecentListModel::Reset() {
    // Nothing changes between the two calls, as the Ledger already holds the new data. The pair
    // makes attached views drop their selection and indexes and query counts and cells again.
    beginResetModel();
    endResetModel();
}
