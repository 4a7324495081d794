#pragma once

#include "panels/graph/GraphTabs.h"
#include "ui/Accessibility.h"

#include <QAbstractButton>

namespace kinvarlet {

struct Fonts;

// One of the five tab buttons of the graph panel. It paints itself: the caption bold
// and dark with a 2-px underline while its tab is shown, else regular and grey.
// To assistive technology it is a page tab, selected while its tab is shown.
class GraphTabButton : public QAbstractButton, public AccessibleTab {
    Q_OBJECT

public:
    // state and fonts must outlive the button (the panel's and the application's do).
    GraphTabButton(GraphTab tab, const GraphState& state, const Fonts& fonts, QWidget* parent);

    bool IsActive() const;
    bool IsSelectedTab() const override { return IsActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GraphTab tab_;
    const GraphState& state_;
    const Fonts& fonts_;
};

} // namespace kinvarlet
