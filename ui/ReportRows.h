#pragma once

#include "analytics/Tone.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kinvarlet {

// What a column of a report list holds. Text and memo columns are left-aligned, heading and cells
// alike; a number column is right-aligned, so that the digits of its rows stand under one another;
// an action column is a centred word that acts when pressed (a history list's 編集 / 削除).
enum class ReportColumnKind {
    Text,
    Number,
    Memo, // a memo too long for its column ends with "…": its tooltip shows all of it
    Action,
};

// One column of a report list: its heading, width in pixels and kind.
struct ReportColumn {
    std::u16string_view header;
    int width = 0;
    ReportColumnKind kind = ReportColumnKind::Text;
};

// Where a report list reads its rows. Nothing is copied: each cell is formatted when the view asks.
class ReportRows {
public:
    virtual ~ReportRows() = default;

    virtual size_t RowCount() const = 0;
    // row < RowCount().
    virtual std::u16string CellText(size_t row, int column) const = 0;
    // The cell's tone (row, column); std::nullopt, the default, keeps the list's own text colour.
    virtual std::optional<Tone> CellTone(size_t, int) const { return std::nullopt; }
    // What the pointer over the row tells (in every column but a memo, which shows itself); empty,
    // the default, for nothing.
    virtual std::u16string RowToolTip(size_t) const { return {}; }
    // A plain text one cell of a Text column tells besides its own (row, column), as its tooltip
    // (in place of the row's) and to screen readers as its description; empty, the default, for
    // none.
    virtual std::u16string CellDetail(size_t, int) const { return {}; }
    // What a find in the list looks through for row (FindText.h), its fields apart so that no
    // word matches across two of them; empty, the default, for a list nobody searches.
    virtual std::u16string SearchText(size_t) const { return {}; }
};

} // namespace kinvarlet
