#pragma once

#include <QVariant>

#include <string>

namespace kinvarlet {

// A memo as a list cell's tooltip: the whole text, line breaks kept, never read as markup
// (a memo that happens to look like HTML shows as typed). Nothing for an empty memo.
QVariant MemoToolTip(const std::u16string& memo);

} // namespace kinvarlet
