#pragma once

#include "app/Navigation.h"

#include <QMargins>
#include <QSize>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

namespace kinvarlet {

struct AppContext;
class AssetSidebar;
class DashboardPanel;
class AssetPanel;
class IncomePanel;
class GraphPanel;
class SettingsPanel;
class HelpWindow;

// Outer sizes of the main window (frame included where the window system draws one).
inline constexpr QSize DefaultWindowSize{1020, 680};
inline constexpr QSize MinimumWindowSize{900, 600};

// The program's one window: the sidebar and the five panels stacked to its right, one visible.
// Created only once the data have started; everything it holds reads the data through the context.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(AppContext& context);
    ~MainWindow() override;

    int CurrentPanel() const { return currentPanel_; }
    // Makes panel index (a PanelIndex) the visible one, with the keyboard focus in it; nothing
    // happens for the panel shown already.
    void ShowPanel(int index);
    // Places the sidebar and every panel, visible or not, for a client area of width x height.
    void LayoutPanels(int width, int height);

    // Opens the help beside the window (F1), or brings it forward when it is open already.
    void ShowHelp();
    HelpWindow* Help() const { return help_; }

    // Asked before the window closes; a false answer keeps it open.
    void SetCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

    AssetSidebar* Sidebar() const { return sidebar_; }
    // The panels. The dashboard is made with the window; each other panel when it is first shown
    // or asked for here.
    QWidget* Panel(int index) const;
    DashboardPanel* Dashboard() const { return dashboard_; }
    AssetPanel* Assets() const;
    IncomePanel* Incomes() const;
    GraphPanel* Graphs() const;
    SettingsPanel* Settings() const;

signals:
    // The user closed the window: the data are to be saved and closed.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Makes panel index, hidden and laid out for the window's size, unless it exists.
    void MakePanel(int index);
    // Places panel index, if made, for the client size of the last LayoutPanels.
    void LayoutPanel(int index);
    void CreateSettingsButtons();
    void ConnectRefreshers();
    void CreateShortcuts();
    // Puts the keyboard focus in the panel shown: the amount field of an entry panel, the active
    // tab of the graphs, else the panel's first control.
    void FocusPanel();
    void FitOuterSizes();

    AppContext& context_;
    AssetSidebar* sidebar_ = nullptr;
    DashboardPanel* dashboard_ = nullptr;
    AssetPanel* assets_ = nullptr;
    IncomePanel* incomes_ = nullptr;
    GraphPanel* graphs_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    HelpWindow* help_ = nullptr;
    std::array<QWidget*, PanelCount> panels_{}; // null for a panel not made yet
    int currentPanel_ = PanelDashboard;
    std::function<bool()> closeCheck_;

    // The window system's frame, once known, turns the outer sizes into client sizes.
    QMargins frameMargins_;
    QSize requestedClientSize_;
    QSize clientSize_ = DefaultWindowSize; // the panels' area and the sidebar
    bool initialSizePending_ = true;
};

} // namespace kinvarlet
