#pragma once

// What a find in a list compares: texts folded alike (Unicode NFKC, then case folding), so that
// full-width and half-width letters, digits and kana, and upper and lower case, match each other.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kinvarlet {

// The text as a find compares it.
QString FoldForFind(const QString& text);

// The words of what the user typed, each folded; none for a blank query. Words are separated by
// blanks (a full-width space too, which NFKC turns into an ASCII one).
QStringList FindWords(const QString& query);

// Whether a folded text holds every word.
bool HoldsEveryWord(QStringView folded, const QStringList& words);

} // namespace kinvarlet
