#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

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

    // The points a keyboard user steps through (a chart's snapshots or months), each a child of
    // the window's interface named by its text; the one stepped to is the focused child while the
    // window has the focus. None by default.
    virtual int AccessibleItemCount() const { return 0; }
    virtual QString AccessibleItemText(int index) const;
    virtual QRect AccessibleItemRect(int index) const; // in the window's coordinates
    virtual int AccessibleCurrentItem() const { return -1; }
};

// A tab that paints itself: a page tab, selected while its page is shown.
class AccessibleTab {
public:
    virtual ~AccessibleTab() = default;
    virtual bool IsSelectedTab() const = 0;
};

// Registers the program's accessibility factory; every window that relies on it calls this. Besides
// the summaries and tabs, it gives every combo box its accessible name as its name: Qt on Linux
// reports a closed box's current entry as its name, whatever the box is called.
void InstallAccessibility();

// The role of a plain widget that plays another part (the main window is a window, not a filler).
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// Tells assistive technology that item index of widget, a summary window, now has the focus.
void NotifyAccessibleItemFocus(QWidget& widget, const AccessibleSummary& summary, int index);

// Tells assistive technology that a tab's selected state changed.
void NotifyAccessibleTabSelection(QWidget& tab);

} // namespace kinvarlet
