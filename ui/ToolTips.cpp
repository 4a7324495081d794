/*
 * Builds tooltip values that Qt shows literally, wrapping only markup-like texts in HTML.
 */
#include "ui/ToolTips.h"

#include "ui/ToQString.h"

#include <QString>
#include <QTextDocument>

namespace kinvarlet {

QVariant MemoToolTip(const std::u16string& memo) {
    const QString text = ToQString(memo);
    if (text.isEmpty()) {
        return {};
    }
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    // Escaping shows tags as typed; pre-wrap keeps line breaks HTML would collapse.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace kinvarlet
