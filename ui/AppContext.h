#pragma once

#include "ui/RecordHistory.h"
#include "ui/Theme.h"

#include <functional>

class QWidget;

namespace kinvarlet {

struct DataStore;
class Dialogs;
class Clock;

// The views that follow every change of the data. The main window connects them once the panels
// exist; until then each call does nothing.
class Refreshers {
public:
    std::function<void()> recentList; // the dashboard: summary cards, recent list, repaint
    std::function<void()> assetList;  // the asset panel's history list
    std::function<void()> incomeList; // the income panel's history list
    std::function<void()> graphPanel; // every chart of the graph panel
    std::function<void()> endEdits;   // ends an edit in progress in either entry form
    std::function<void(QWidget*)> showPanel; // makes the panel the one shown

    void RefreshRecentList() const { Call(recentList); }
    void RefreshAssetList() const { Call(assetList); }
    void RefreshIncomeList() const { Call(incomeList); }
    void RefreshGraphPanel() const { Call(graphPanel); }
    void EndEdits() const { Call(endEdits); }
    void ShowPanel(QWidget* panel) const {
        if (showPanel) {
            showPanel(panel);
        }
    }
    // The four, in the order the settings panel runs them.
    void RefreshAll() const {
        RefreshRecentList();
        RefreshAssetList();
        RefreshIncomeList();
        RefreshGraphPanel();
    }

private:
    static void Call(const std::function<void()>& f) {
        if (f) {
            f();
        }
    }
};

// What every panel is given: the data, the dialog and clock seams, the fonts, the refreshers and
// the history of the changes to the records.
struct AppContext {
    DataStore& store;
    Dialogs& dialogs;
    const Clock& clock;
    Fonts fonts;
    Refreshers refreshers;
    RecordHistory history{};
};

} // namespace kinvarlet
