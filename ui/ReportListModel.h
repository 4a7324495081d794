#pragma once

#include "ui/ReportRows.h"

#include <QAbstractTableModel>

#include <span>
#include <vector>

namespace kinvarlet {

// A read-only table of the columns over the rows. A refresh is a model reset.
class ReportListModel : public QAbstractTableModel {
public:
    ReportListModel(std::span<const ReportColumn> columns, const ReportRows& rows, QObject* parent);

    // The rows changed: every row is read again.
    void Reset();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const ReportColumn& Column(int column) const { return columns_[static_cast<size_t>(column)]; }

private:
    QVariant Alignment(int column) const;

    std::vector<ReportColumn> columns_;
    const ReportRows& rows_;
};

} // namespace kinvarlet
