#pragma once

#include "ui/ReportRows.h"

#include <QAbstractTableModel>

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace kinvarlet {

// A read-only table of the columns over the rows, all of them or only those a find lets through.
// A refresh is a model reset. Row numbers of the model are the rows shown; SourceRow gives the row
// of the source each one shows.
class ReportListModel : public QAbstractTableModel {
public:
    ReportListModel(std::span<const ReportColumn> columns, const ReportRows& rows, QObject* parent);

    // The rows changed: every row is read again, through the same find.
    void Reset();

    // Shows only the rows whose search text holds every word of the query (FindText.h); a blank
    // query shows every row. Each row's text is folded once, on the first find after the rows
    // changed; each query after that only compares (one model reset).
    void SetFilter(const QString& query);
    // The source's row shown in row (row < rowCount()).
    size_t SourceRow(int row) const;
    // The row that shows the source's row, if any.
    std::optional<int> ShownRow(size_t source) const;
    size_t SourceRowCount() const { return rows_.RowCount(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const ReportColumn& Column(int column) const { return columns_[static_cast<size_t>(column)]; }

private:
    QVariant Alignment(int column) const;

    // Whether a find lets only some rows through: its query has a word.
    bool Filtered() const { return !words_.isEmpty(); }
    void Refilter();

    std::vector<ReportColumn> columns_;
    const ReportRows& rows_;
    QStringList words_;
    std::vector<QString> folded_;  // every row's search text folded, while a find needs them
    std::vector<size_t> shown_;    // while filtered: the source rows shown, in order
};

} // namespace kinvarlet
