/*
 * Strips the expected chart labels down to their text, in their order, so that the graph tests can
 * compare wording without positions.
 */
#pragma once

#include "panels/graph/ChartCommon.h"
#include "support/RectPrinting.h"
#include "support/TestRecords.h"

#include <string>
#include <vector>

namespace kinvarlet {

inline std::vector<std::u16string> TextsOf(const std::vector<ChartText>& labels) {
    std::vector<std::u16string> texts;
    for (const ChartText& label : labels) {
        texts.push_back(label.text);
    }
    return texts;
}

} // namespace kinvarlet
