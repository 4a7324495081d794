#pragma once

#include "analytics/AmountText.h"
#include "panels/entry/EntryTexts.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Where a history list reads its rows: one per record of a list of the Ledger, formatted on demand.
struct EntryListSource {
    std::function<size_t()> rowCount;
    std::function<std::u16string(size_t row, int column)> text;
    // Empty, or std::nullopt for a cell: the list's own text colour.
    std::function<std::optional<Tone>(size_t row, int column)> tone;
};

// A read-only table over one list of the Ledger. Nothing is copied or cached: a refresh is a model
// reset, and each cell is formatted when the view asks for it.
class EntryListModel : public QAbstractTableModel {
public:
    EntryListModel(std::span<const ListColumn> columns, EntryListSource source, QObject* parent);

    // The list changed: every row is read again.
    void Reset();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const ListColumn& Column(int column) const { return columns_[static_cast<size_t>(column)]; }

private:
    QVariant Alignment(int column) const;

    std::vector<ListColumn> columns_;
    EntryListSource source_;
};
