#pragma once

#include <QWidget>

struct AppContext;

// Panel 3: the asset trend and the monthly charts, one tab at a time.
class GraphPanel : public QWidget {
    Q_OBJECT

public:
    GraphPanel(AppContext& context, QWidget* parent);

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();
    // Every chart is drawn again from the Ledger.
    void RefreshGraphPanel();
    // Shows tab 0-3 (the picture tool walks through them).
    void SelectTab(int tab);
    int CurrentTab() const { return currentGraphTab_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
    int currentGraphTab_ = 0;
};
