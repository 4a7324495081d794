#include "app/MainWindow.h"

#include "app/AppIcon.h"
#include "app/HelpWindow.h"
#include "app/Sidebar.h"
#include "app/SidebarAccessibility.h"
#include "panels/assets/AssetPanel.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/graph/GraphPanel.h"
#include "panels/incomes/IncomePanel.h"
#include "panels/settings/SettingsPanel.h"
#include "ui/Accessibility.h"
#include "ui/AppContext.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"
#include "ui/ToQString.h"
#include "ui/UndoKeys.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

namespace kinvarlet {

namespace {

// The first control of the panel that Tab would reach, or null when it has none.
QWidget* FirstFocusable(QWidget* panel) {
    for (QWidget* w = panel->nextInFocusChain(); w && w != panel; w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && w->isVisibleTo(panel) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

MainWindow::MainWindow(AppContext& context) : QWidget(nullptr), context_(context) {
    setObjectName(QStringLiteral("KINVARLET"));
    setWindowTitle(QStringLiteral("Kinvarlet"));
    // The same icon the program's start gives the application; it is painted only when the window
    // system asks for a size, so giving it here too costs nothing.
    setWindowIcon(AppIcon());
    // A plain widget would be a filler to assistive technology: it is the program's window.
    SetAccessibleRole(*this, QAccessible::Window);
    // Until the window system tells its frame, the client area takes the outer sizes.
    setMinimumSize(MinimumWindowSize);
    requestedClientSize_ = DefaultWindowSize;
    resize(DefaultWindowSize);

    const int clientHeight = height();
    // Screen readers learn of the painted rows through the sidebar's accessibility factory.
    InstallSidebarAccessibility();
    sidebar_ = new AssetSidebar(context_.fonts, this);
    sidebar_->setGeometry(0, 0, SidebarWidth, clientHeight);
    connect(sidebar_, &AssetSidebar::PanelClicked, this, &MainWindow::ShowPanel);

    // The dashboard, shown at once; every other panel is made when first shown (MakePanel), and
    // fills its views from the data as they are then.
    dashboard_ = new DashboardPanel(context_, this);
    panels_[PanelDashboard] = dashboard_;
    ConnectRefreshers();
    CreateShortcuts();

    currentPanel_ = PanelDashboard;
    sidebar_->SetCurrentPanel(currentPanel_);
    dashboard_->show();
    LayoutPanels(width(), height());
    FocusPanel();
}

MainWindow::~MainWindow() {
    // The panels go with the window; nothing may call into them afterwards, and the steps kept
    // name them.
    context_.refreshers = Refreshers{};
    context_.history.Clear();
}

void MainWindow::MakePanel(int index) {
    if (panels_[static_cast<size_t>(index)] != nullptr) {
        return;
    }
    QWidget* panel = nullptr;
    switch (index) {
    case PanelAssetInput:
        panel = assets_ = new AssetPanel(context_, this);
        break;
    case PanelIncomeInput:
        panel = incomes_ = new IncomePanel(context_, this);
        break;
    case PanelGraphs:
        panel = graphs_ = new GraphPanel(context_, this);
        break;
    case PanelSettings:
        panel = settings_ = new SettingsPanel(context_, this);
        settings_->setGeometry(0, 0, 100, 100);
        CreateSettingsButtons();
        break;
    default:
        return;
    }
    panel->hide();
    panels_[static_cast<size_t>(index)] = panel;
    LayoutPanel(index);
}

AssetPanel* MainWindow::Assets() const {
    Panel(PanelAssetInput); // made now if it was not yet
    return assets_;
}

IncomePanel* MainWindow::Incomes() const {
    Panel(PanelIncomeInput); // made now if it was not yet
    return incomes_;
}

GraphPanel* MainWindow::Graphs() const {
    Panel(PanelGraphs); // made now if it was not yet
    return graphs_;
}

SettingsPanel* MainWindow::Settings() const {
    Panel(PanelSettings); // made now if it was not yet
    return settings_;
}

void MainWindow::CreateSettingsButtons() {
    struct ButtonDef {
        int id;
        const char16_t* text;
        ButtonStyle style;
    };
    const ButtonDef defs[] = {
        {IdChangeSavePath, u"変更", ButtonStyle::Settings},
        {IdBackupNow, u"今すぐバックアップ", ButtonStyle::Settings},
        {IdResetData, u"データをリセット", ButtonStyle::SettingsDanger},
        {IdRestore, u"復元", ButtonStyle::Settings},
    };
    std::array<OwnerButton*, 4> created{};
    for (size_t i = 0; i < created.size(); ++i) {
        auto* button = new OwnerButton(ToQString(defs[i].text), defs[i].style, context_.fonts, settings_);
        button->setObjectName(ControlName(defs[i].id));
        button->setGeometry(0, 0, 10, 10);
        created[i] = button;
    }
    settings_->AttachButtons(SettingsButtons{created[0], created[1], created[2], created[3]});
}

void MainWindow::ConnectRefreshers() {
    Refreshers& r = context_.refreshers;
    // A panel not made yet has nothing to follow: it reads the data when it is made.
    r.recentList = [this] { dashboard_->RefreshRecentList(); };
    r.assetList = [this] {
        if (assets_) {
            assets_->RefreshAssetList();
        }
    };
    r.incomeList = [this] {
        if (incomes_) {
            incomes_->RefreshIncomeList();
        }
    };
    r.graphPanel = [this] {
        if (graphs_) {
            graphs_->RefreshGraphPanel();
        }
    };
    r.endEdits = [this] {
        if (assets_) {
            assets_->EndEdit();
        }
        if (incomes_) {
            incomes_->EndEdit();
        }
    };
    r.showPanel = [this](QWidget* panel) {
        const auto found = std::find(panels_.begin(), panels_.end(), panel);
        if (found != panels_.end()) {
            ShowPanel(static_cast<int>(found - panels_.begin()));
        }
    };
}

void MainWindow::CreateShortcuts() {
    const auto add = [this](QKeyCombination key, int panel) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, panel] { ShowPanel(panel); });
    };
    // Ctrl+1 ... Ctrl+5 follow the sidebar's rows from the top; Ctrl+, is the usual settings key.
    for (int item = 0; item <= SidebarSettingsIndex; ++item) {
        add(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + item), SidebarItemPanel(item));
    }
    add(Qt::CTRL | Qt::Key_Comma, PanelSettings);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &MainWindow::ShowHelp);
    // The usual keys for closing: the same as the window's close button, question included.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::Key_Q}) {
        auto* closing = new QShortcut(QKeySequence(key), this);
        connect(closing, &QShortcut::activated, this, &QWidget::close);
    }
    // Taking back and making again the changes of the records, from any panel.
    new UndoKeys(*this, [this] { context_.history.Undo(); }, [this] { context_.history.Redo(); });
}

void MainWindow::ShowHelp() {
    if (!help_) {
        help_ = new HelpWindow(context_.fonts, this);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::FocusPanel() {
    QWidget* panel = Panel(currentPanel_);
    QWidget* target = nullptr;
    if (auto* entry = qobject_cast<EntryPanel*>(panel)) {
        target = entry->FormFocusField();
    } else if (currentPanel_ == PanelGraphs) {
        target = graphs_->FocusTarget();
    } else {
        target = FirstFocusable(panel);
    }
    if (target) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* MainWindow::Panel(int index) const {
    if (index < 0 || index >= PanelCount) {
        return nullptr;
    }
    const_cast<MainWindow*>(this)->MakePanel(index);
    return panels_[static_cast<size_t>(index)];
}

void MainWindow::ShowPanel(int index) {
    if (index == currentPanel_ || index < 0 || index >= PanelCount) {
        return;
    }
    Panel(currentPanel_)->hide();
    currentPanel_ = index;
    Panel(currentPanel_)->show();
    sidebar_->SetCurrentPanel(currentPanel_);
    FocusPanel();
}

void MainWindow::LayoutPanels(int width, int height) {
    clientSize_ = QSize(width, height);
    sidebar_->setGeometry(0, 0, SidebarWidth, height);
    // Hidden panels are laid out too, so that switching never needs a layout; their resize
    // events would only arrive once shown, hence the explicit calls.
    for (int index = 0; index < PanelCount; ++index) {
        LayoutPanel(index);
    }
}

void MainWindow::LayoutPanel(int index) {
    QWidget* panel = panels_[static_cast<size_t>(index)];
    if (panel == nullptr) {
        return;
    }
    const QRect panelRect(SidebarWidth, 0, std::max(clientSize_.width() - SidebarWidth, 1), clientSize_.height());
    panel->setGeometry(panelRect);
    switch (index) {
    case PanelDashboard:
        dashboard_->LayoutChildren();
        break;
    case PanelAssetInput:
        assets_->LayoutChildren();
        break;
    case PanelIncomeInput:
        incomes_->LayoutChildren();
        break;
    case PanelGraphs:
        graphs_->LayoutChildren();
        break;
    case PanelSettings:
        settings_->LayoutChildren();
        break;
    default:
        break;
    }
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        FitOuterSizes();
        break;
    default:
        break;
    }
    return handled;
}

void MainWindow::FitOuterSizes() {
    const QWindow* window = windowHandle();
    if (!window) {
        return;
    }
    const QMargins margins = window->frameMargins();
    if (margins == frameMargins_) {
        return;
    }
    frameMargins_ = margins;
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    setMinimumSize(MinimumWindowSize - frame);
    if (initialSizePending_) {
        requestedClientSize_ = DefaultWindowSize - frame;
        resize(requestedClientSize_);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    if (size != requestedClientSize_ && isVisible()) {
        // Sized by the user (or the window manager): the opening size is no longer ours to fix.
        initialSizePending_ = false;
    }
    // A minimised window keeps its panels as they were.
    if (size.width() > 0 && size.height() > 0 && !isMinimized()) {
        LayoutPanels(size.width(), size.height());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeCheck_ && !closeCheck_()) {
        event->ignore(); // the data stay loaded; the next close tries again
        return;
    }
    event->accept();
    emit Closed();
}

} // namespace kinvarlet
