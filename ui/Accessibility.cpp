/*
 * Builds the interfaces through which Qt's accessibility layer sees self-painted windows, tabs,
 * combo boxes and widgets with a role of their own. Qt calls Factory when it first needs a
 * widget's interface, and Factory chooses by the widget's type, then by the property that
 * SetAccessibleRole left on it. The interfaces copy no content: they ask the widget again at each
 * query. A summary window numbers its child widgets first and its points after them, and the focus
 * notification relies on that same numbering. The Notify functions only raise events and do
 * nothing while accessibility is inactive.
 */
#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace kinvarlet {

// A class that reports a count above 0 needs to override this and AccessibleItemRect, or its
// points have neither name nor place.
QString AccessibleSummary::AccessibleItemText(int) const {
    return {};
}

QRect AccessibleSummary::AccessibleItemRect(int) const {
    return {};
}

namespace {

// Name of the dynamic property that carries a role from SetAccessibleRole to Factory.
const char RoleProperty[] = "kinvarletAccessibleRole";

// One point of a summary window: it lives as long as the window's interface and is valid while the
// window has that many points.
class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(QWidget* widget, const AccessibleSummary& summary, int index)
        : widget_(widget), summary_(summary), index_(index) {}

    // widget_ turns null when the widget is destroyed. It is tested first because summary_ is a
    // plain reference into that same widget and must not be used after it.
    bool isValid() const override { return widget_ && index_ < summary_.AccessibleItemCount(); }
    // A point has no QObject behind it, so Qt cannot find its interface through an object;
    // SummaryAccessible::Item registers it and keeps its id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? summary_.AccessibleItemText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The summary answers in widget coordinates, while Qt expects screen coordinates here.
        // Only the corner is mapped; the size stays the same.
        const QRect local = summary_.AccessibleItemRect(index_);
        return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // True only for a valid point, which is why widget_ can be used without a further test for
        // focused below. The current point stays selected when the window loses the focus, but is
        // no longer focused.
        const bool current = isValid() && summary_.AccessibleCurrentItem() == index_;
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        s.focused = current && widget_->hasFocus();
        s.invisible = !widget_ || !widget_->isVisible();
        return s;
    }

    int Index() const { return index_; }

private:
    QPointer<QWidget> widget_;
    const AccessibleSummary& summary_;
    int index_;
};

// The interface of a summary window. It creates its points on demand, holds them by id in items_
// and removes them when it is destroyed.
class SummaryAccessible : public QAccessibleWidget {
public:
    SummaryAccessible(QWidget* widget, const AccessibleSummary& summary)
        : QAccessibleWidget(widget, summary.AccessibleSummaryRole()), summary_(summary) {}
    ~SummaryAccessible() override {
        // Registered interfaces belong to Qt's cache and would otherwise outlive this one, with
        // summary_ references to a window that may be gone.
        for (const QAccessible::Id id : items_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return summary_.AccessibleSummaryText();
        }
        // An accessibleName set on the widget wins; the summary's own name is used only when there
        // is none.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return summary_.AccessibleSummaryName();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + summary_.AccessibleItemCount(); }

    // With 2 child widgets and 5 points there are 7 children: indexes 0 and 1 are the widgets, and
    // index 4 is point 2.
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        return Item(index - widgets);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (QAccessible::accessibleInterface(items_[i]) == child) {
                // Points stay registered when the count shrinks. If 6 were built and 4 are left,
                // the last two answer -1 here, in step with isValid().
                return static_cast<int>(i) < summary_.AccessibleItemCount()
                           ? QAccessibleWidget::childCount() + static_cast<int>(i)
                           : -1;
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* focusChild() const override {
        // -1 means that no point is current; the toolkit's answer then stands, as it does while
        // the window itself lacks the focus.
        const int current = summary_.AccessibleCurrentItem();
        if (current >= 0 && widget()->hasFocus()) {
            return Item(current);
        }
        return QAccessibleWidget::focusChild();
    }

private:
    QAccessibleInterface* Item(int index) const {
        if (index < 0 || index >= summary_.AccessibleItemCount()) {
            return nullptr;
        }
        // Points are built in order up to the one asked for, so that a point's position in items_
        // is its index: asking for point 3 first builds 0 to 3. Later calls return the same
        // interfaces. items_ is mutable because Qt asks for children through const methods.
        while (items_.size() <= static_cast<size_t>(index)) {
            auto* item = new ItemAccessible(widget(), summary_, static_cast<int>(items_.size()));
            items_.push_back(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(items_[static_cast<size_t>(index)]);
    }

    const AccessibleSummary& summary_;
    mutable std::vector<QAccessible::Id> items_;
};

// A painted tab: a page tab that can be pressed, selected while its page is shown.
class TabAccessible : public QAccessibleWidget {
public:
    TabAccessible(QAbstractButton* button, const AccessibleTab& tab)
        : QAccessibleWidget(button, QAccessible::PageTab), button_(button), tab_(tab) {}

    QString text(QAccessible::Text t) const override {
        // A painted tab without an accessibleName is announced by its button text.
        if (t == QAccessible::Name && button_->accessibleName().isEmpty()) {
            return button_->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = tab_.IsSelectedTab();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // click() runs the button's normal path with its signals, and does nothing on a
            // disabled button.
            button_->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    QAbstractButton* button_;
    const AccessibleTab& tab_;
};

// A drop-down list box named by its label, its current entry its value (no editable box here). It opens and closes its list
// on request, as the toolkit's own box does.
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox), combo_(combo) {}

    QString text(QAccessible::Text t) const override {
        // A box without a name of its own is named by its entry, as the toolkit names it.
        if (t == QAccessible::Value || (t == QAccessible::Name && combo_->accessibleName().isEmpty())) {
            return combo_->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    // The list view is the only child reported, whether or not the list is open; child() and
    // indexOfChild() agree on index 0 for it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo_->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == combo_->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            // Both actions toggle: either name closes an open list and opens a closed one.
            if (combo_->view()->isVisible()) {
                combo_->hidePopup();
            } else {
                combo_->showPopup();
            }
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    QComboBox* combo_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    // AccessibleSummary is no QObject, so only dynamic_cast can reach it from the widget. It is
    // tested first: a widget that is both a summary and a tab gets the summary interface.
    if (const auto* summary = dynamic_cast<const AccessibleSummary*>(widget)) {
        return new SummaryAccessible(widget, *summary);
    }
    if (const auto* tab = dynamic_cast<const AccessibleTab*>(widget)) {
        // TabAccessible needs a button to press; a tab of another kind falls through to the tests
        // below.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            return new TabAccessible(button, *tab);
        }
    }
    // Every box, since its interface may be asked for before its name is set; editable boxes
    // (none of the program's own) keep the toolkit's interface with its text field.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable()) {
        return new NamedComboAccessible(combo);
    }
    // Tested last, so a role set on a summary, a button tab or a non-editable combo box has no
    // effect. Returning null lets Qt go on to its other factories.
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid()) {
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    // Qt keeps a factory once however often it is installed, and drops every factory with the
    // application object: installing it with each window keeps it there for any application.
    QAccessible::installFactory(&Factory);
}

// Call this before the widget's interface is first asked for: Qt keeps the interface it built, and
// Factory reads the property only while building.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    InstallAccessibility();
    widget.setProperty(RoleProperty, static_cast<int>(role));
}

void NotifyAccessibleItemFocus(QWidget& widget, const AccessibleSummary& summary, int index) {
    if (!QAccessible::isActive()) {
        return; // no screen reader listens; nothing to build
    }
    // The points follow the window's child widgets among its children.
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(&widget);
    QAccessibleEvent event(&widget, QAccessible::Focus);
    // childCount() already includes the points, so taking their count away leaves the number of
    // child widgets. With 7 children, 5 of them points, point 2 becomes child 4, as in
    // SummaryAccessible::child().
    event.setChild(self->childCount() - summary.AccessibleItemCount() + index);
    QAccessible::updateAccessibility(&event);
}

// Call this once IsSelectedTab() gives the new answer, since a listener reads the state back
// through TabAccessible::state().
void NotifyAccessibleTabSelection(QWidget& tab) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State changed;
    // This marks which state changed, not its new value, so it is true for a tab that was
    // deselected as well.
    changed.selected = true;
    QAccessibleStateChangeEvent event(&tab, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace kinvarlet
