#pragma once

#include "panels/graph/GraphTabs.h"
#include "ui/Rect.h"

#include <QWidget>

#include <array>

class QComboBox;
class QPainter;

namespace kinvarlet {

struct AppContext;
class GraphTabButton;

// The panel's header, also its name for assistive technology.
inline const QString GraphHeaderText = QStringLiteral("グラフ表示");

// Panel 3: the asset trend and the monthly charts, one tab at a time. Each tab has its own
// period selector and chart window; the panel keeps the tab shown and each tab's period for the
// whole run.
class GraphPanel : public QWidget {
    Q_OBJECT

public:
    GraphPanel(AppContext& context, QWidget* parent);

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // Every chart is drawn again from the Ledger, shown or not, and the panel with it.
    void RefreshGraphPanel();
    // Shows the tab as a click on its button does (the picture tool walks through them); a value
    // that names no tab is ignored.
    void SelectTab(GraphTab tab);
    GraphTab CurrentTab() const { return state_.currentGraphTab; }
    // The button of the tab shown, where the keyboard focus goes when the panel is shown.
    QWidget* CurrentTabButton() const;
    // The tab shown and each tab's period.
    const GraphState& State() const { return state_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowGraphTab();
    // Ctrl+PageUp / Ctrl+PageDown: the tab before or after the one shown, round the ends.
    void StepTab(int step);
    void TabClicked(GraphTab tab);
    void PeriodChosen(GraphTab tab, int index);
    void DrawLegend(QPainter& painter, const Rect& legend) const;

    AppContext& context_;
    GraphState state_;
    std::array<GraphTabButton*, GraphTabCount> tabButtons_{};
    std::array<QComboBox*, GraphTabCount> periodCombos_{};
    std::array<QWidget*, GraphTabCount> charts_{};
};

} // namespace kinvarlet
