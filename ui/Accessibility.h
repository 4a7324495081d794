#pragma once

#include <QAccessible>
#include <QString>

namespace kinvarlet {

// What assistive technology (a screen reader through AT-SPI) learns of the windows that paint
// themselves: each chart or card that implements AccessibleSummary tells its content as a text.

// A painted window whose content can be told in a line or two of text.
class AccessibleSummary {
public:
    virtual ~AccessibleSummary() = default;
    // Read at the moment a screen reader asks, so it always matches what is painted.
    virtual QString AccessibleSummaryText() const = 0;
    virtual QAccessible::Role AccessibleSummaryRole() const { return QAccessible::StaticText; }
    // The name, when it is not the widget's accessibleName (a title that follows the data).
    virtual QString AccessibleSummaryName() const { return {}; }
};

// Registers the summaries' accessibility factory; every window that has a summary calls this.
void InstallAccessibility();

} // namespace kinvarlet
