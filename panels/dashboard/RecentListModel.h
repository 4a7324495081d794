#pragma once

#include <QAbstractTableModel>

struct Ledger;

// The dashboard's history list as a read-only table over the Ledger: the newest snapshots with
// their change, formatted when the view asks. The list keeps no copy of the data; Reset() makes
// the view read it again.
class RecentListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    RecentListModel(const Ledger& ledger, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The rows follow the Ledger again.
    void Reset();

private:
    const Ledger& ledger_;
};
