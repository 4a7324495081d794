#pragma once

#include "analytics/AmountText.h"
#include "support/RectPrinting.h"
#include "support/TestRecords.h"
#include "support/TonePrinting.h"

#include <QString>

#include <ostream>
#include <string>
#include <string_view>

namespace kinvarlet {

// Three snapshots of spring 2024 and three incomes: May is counted up to the snapshot of 05-05.
inline Ledger SpringOf2024() {
    Ledger ledger;
    ledger.AssetList = {Asset(2024, 5, 5, 2150000, u"ボーナス前"), Asset(2024, 4, 10, 2105000),
                        Asset(2024, 3, 20, 2000000)};
    ledger.IncomeList = {Income(2024, 5, 20, 10000), Income(2024, 5, 2, 50000), Income(2024, 4, 25, 300000)};
    return ledger;
}

// Readable UTF-16 in failure messages.
inline std::string Utf8(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

} // namespace kinvarlet
