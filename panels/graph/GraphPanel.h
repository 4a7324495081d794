#pragma once

#include "panels/graph/GraphTabs.h"
#include "panels/graph/YearList.h"
#include "ui/Rect.h"

#include <QWidget>

#include <array>

class QComboBox;
class QPainter;

namespace kinvarlet {

struct AppContext;
class GraphTabButton;
class OwnerButton;
class ReportList;

// The panel's header, also its name for assistive technology.
inline const QString GraphHeaderText = QStringLiteral("グラフ表示");

// Panel 3: the asset trend and the monthly charts, one tab at a time, and the year list. Each
// chart tab has its own period selector and chart window, the year tab its list and the monthly
// CSV button; the panel keeps the tab shown and each tab's period for the whole run.
class GraphPanel : public QWidget {
    Q_OBJECT

public:
    GraphPanel(AppContext& context, QWidget* parent);
    ~GraphPanel() override;

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // Every chart is drawn again from the Ledger, shown or not, the year list is built again where
    // it was scrolled to (at once while its tab is the one shown, else when the tab is shown), and
    // the panel is drawn again.
    void RefreshGraphPanel();
    // Shows the tab as a click on its button does (the picture tool walks through them); a value
    // that names no tab is ignored.
    void SelectTab(GraphTab tab);
    GraphTab CurrentTab() const { return state_.currentGraphTab; }
    // The button of the tab shown.
    QWidget* CurrentTabButton() const;
    // Where the keyboard focus goes when the panel is shown: the year list on its tab, else the
    // button of the tab shown.
    QWidget* FocusTarget() const;
    // The year tab's list and its rows.
    ReportList* YearList() const { return yearList_; }
    const YearListRows& YearRows() const { return yearRows_; }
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
    void RefreshYearList();
    void ExportMonthlyCsv();

    AppContext& context_;
    GraphState state_;
    std::array<GraphTabButton*, GraphTabCount> tabButtons_{};
    std::array<QComboBox*, ChartTabCount> periodCombos_{};
    std::array<QWidget*, ChartTabCount> charts_{};
    YearListRows yearRows_;
    // The ledger changed since the year list was last built (it is built when its tab shows).
    bool yearListStale_ = true;
    ReportList* yearList_ = nullptr;
    OwnerButton* csvButton_ = nullptr;
};

} // namespace kinvarlet
