#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kinvarlet {

namespace {

class SummaryAccessible : public QAccessibleWidget {
public:
    SummaryAccessible(QWidget* widget, const AccessibleSummary& summary)
        : QAccessibleWidget(widget, summary.AccessibleSummaryRole()), summary_(summary) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return summary_.AccessibleSummaryText();
        }
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return summary_.AccessibleSummaryName();
        }
        return QAccessibleWidget::text(t);
    }

private:
    const AccessibleSummary& summary_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (const auto* summary = dynamic_cast<const AccessibleSummary*>(widget)) {
        return new SummaryAccessible(widget, *summary);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    // Qt keeps a factory once however often it is installed, and drops every factory with the
    // application object: installing it with each window keeps it there for any application.
    QAccessible::installFactory(&Factory);
}

} // namespace kinvarlet
