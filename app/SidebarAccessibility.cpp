/*
 * Presents the painted sidebar, whose rows are not widgets, to assistive technology as a list with
 * one child per row. Qt calls Factory for an object, which answers an AssetSidebar with a
 * SidebarAccessible; that makes a SidebarItemAccessible when a row is first asked for and keeps
 * its id. Rows hold no state of their own: name, rectangle and selection are read from the sidebar
 * at each query, and a press goes back to it through ActivateItem.
 */
#include "app/SidebarAccessibility.h"

#include "app/Navigation.h"
#include "app/Sidebar.h"

#include <QAccessibleWidget>

#include <array>

namespace kinvarlet {

namespace {

// The sidebar row's name for assistive technology: its caption without the decorative gear.
QString SidebarItemAccessibleName(int item) {
    QString text = SidebarItemText(item);
    // The gear is a single UTF-16 unit, so mid(1) removes it whole and trimmed() the space after
    // it: "⚙ 設定" becomes "設定".
    if (text.startsWith(QChar(u'⚙'))) {
        text = text.mid(1).trimmed();
    }
    return text;
}

// One row of the sidebar: a list item that a screen reader can also press.
class SidebarItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SidebarItemAccessible(AssetSidebar* sidebar, int item) : sidebar_(sidebar), item_(item) {}

    bool isValid() const override { return sidebar_ != nullptr; }
    // A row has no QObject behind it; it is reached through its registered id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return sidebar_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(sidebar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? SidebarItemAccessibleName(item_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Accessibility rectangles are in screen coordinates: with the sidebar's corner at (100, 200),
    // item 1, whose top is 94, starts at (100, 294).
    QRect rect() const override {
        const QRect row = ToQRect(SidebarRowRect(item_, sidebar_->width(), sidebar_->height()));
        return QRect(sidebar_->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.selected = SidebarItemPanel(item_) == sidebar_->CurrentPanel();
        s.invisible = !sidebar_->isVisible();
        return s;
    }
    // Qt finds the press action through this cast. The static_cast matters because the result is a
    // void*: the action interface is the second base, and its address can differ from this.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Takes the same path as a left click, so PanelClicked is emitted either way; other action
    // names are ignored.
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            sidebar_->ActivateItem(item_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AssetSidebar* sidebar_;
    int item_;
};

class SidebarAccessible : public QAccessibleWidget {
public:
    explicit SidebarAccessible(AssetSidebar* sidebar) : QAccessibleWidget(sidebar, QAccessible::List) {}
    // Registered rows belong to Qt's accessibility cache and have no QObject whose end would
    // remove them, so they are deleted here, while the ids are known. An id of 0 marks a row that
    // was never made.
    ~SidebarAccessible() override {
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return PanelCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= PanelCount) {
            return nullptr;
        }
        // A reference, so that the new id is stored in ids_ and later calls return the same row
        // object.
        QAccessible::Id& id = ids_[static_cast<size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new SidebarItemAccessible(static_cast<AssetSidebar*>(widget()), index));
        }
        return QAccessible::accessibleInterface(id);
    }
    // Compares only with rows already made and creates none; a foreign interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < PanelCount; ++i) {
            if (ids_[static_cast<size_t>(i)] != 0 && QAccessible::accessibleInterface(ids_[static_cast<size_t>(i)]) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const int item = HitTestSidebar(local.y(), widget()->height());
        // HitTestSidebar ignores x and takes a y below the bottom edge for the settings row, so
        // the point must also lie inside the widget.
        return item >= 0 && widget()->rect().contains(local) ? child(item) : nullptr;
    }

private:
    // Mutable because child() is const yet fills it on first use.
    mutable std::array<QAccessible::Id, PanelCount> ids_{};
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* sidebar = qobject_cast<AssetSidebar*>(object)) {
        return new SidebarAccessible(sidebar);
    }
    // Null tells Qt that this factory does not handle the object.
    return nullptr;
}

} // namespace

void InstallSidebarAccessibility() {
    // Qt keeps a factory once however often it is installed, and drops every factory with the
    // application object: installing it with each window keeps it there for any application.
    QAccessible::installFactory(&Factory);
}

} // namespace kinvarlet
