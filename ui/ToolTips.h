#pragma once

#include <QVariant>

#include <string>

namespace kinvarlet {

// A plain text (a memo, a breakdown) as a list cell's tooltip: the whole text, line breaks kept, never read as markup
// (a memo or an account name that happens to look like HTML shows as typed). Nothing for an empty
// text.
QVariant MemoToolTip(const std::u16string& memo);

} // namespace kinvarlet
