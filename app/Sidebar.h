#pragma once

#include "ui/Theme.h"

#include <QWidget>

namespace kinvarlet {

// The dark navigation column at the left of the main window: the title, the four upper items and
// the settings item glued to the bottom edge. It shows which panel is current and reports clicks;
// the main window decides what a click does.
class AssetSidebar : public QWidget {
    Q_OBJECT

public:
    // fonts must outlive the sidebar.
    AssetSidebar(const Fonts& fonts, QWidget* parent);

    // The panel whose item is drawn as selected.
    void SetCurrentPanel(int panel);
    int CurrentPanel() const { return currentPanel_; }
    // The item under the mouse, or -1.
    int HoverItem() const { return hover_; }
    // Acts as a left click on item 0-4 (assistive technology presses rows this way).
    void ActivateItem(int item);

signals:
    // A left click on an item: the panel that item shows.
    void PanelClicked(int panel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintItem(QPainter& painter, int item);

    const Fonts& fonts_;
    int currentPanel_ = 0;
    int hover_ = -1;
};

} // namespace kinvarlet
