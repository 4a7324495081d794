#include "ui/FindText.h"

namespace kinvarlet {

QString FoldForFind(const QString& text) {
    // Compatibility forms first: case folding must see the half-width katakana and full-width
    // letters as the characters they stand for.
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

QStringList FindWords(const QString& query) {
    return FoldForFind(query).split(QChar(u' '), Qt::SkipEmptyParts);
}

bool HoldsEveryWord(QStringView folded, const QStringList& words) {
    for (const QString& word : words) {
        if (!folded.contains(word)) {
            return false;
        }
    }
    return true;
}

} // namespace kinvarlet
