#pragma once

#include "analytics/MonthSummary.h"
#include "support/TestRecords.h"

#include <ostream>

namespace kinvarlet {

// Readable failures: every field of a summary, in order.
inline void PrintTo(const MonthSummary& s, std::ostream* os) {
    *os << "{" << s.year << "-" << s.month << " start " << s.startYmd << " end " << s.endYmd
        << (s.isCutOff ? " cut" : "") << (s.isComputable ? " computable" : " not-computable") << " assets "
        << s.assetsAtStart << ".." << s.assetsAtEnd << " change " << s.assetChange << " income "
        << s.incomeTotal << "/" << s.incomeToEnd << " spending " << s.spending << " snapshots "
        << s.snapshotCount << "}";
}

} // namespace kinvarlet
