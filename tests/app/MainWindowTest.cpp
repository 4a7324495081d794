/*
 * Checks the main window as a whole: its opening state, the switching of panels by call or by
 * sidebar click, the layout at many sizes, and how changed data reach the panels. Each test starts
 * its own application through the fixture, which leaves the window hidden. Tests that depend on
 * real show, paint or resize events, or on a window frame, show the window themselves and run the
 * event loop before they look. The others read geometry and visibility from the hidden window, or
 * render it to an image.
 */
#include "app/MainWindow.h"
#include "app/Sidebar.h"
#include "panels/assets/AssetPanel.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/graph/GraphPanel.h"
#include "panels/graph/YearList.h"
#include "panels/incomes/IncomePanel.h"
#include "panels/settings/SettingsPanel.h"
#include "support/EntryPanelDriver.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"
#include "ui/ReportList.h"
#include "ui/ReportListModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// Counts the events of a few kinds that reach one widget.
class EventCounter : public QObject {
public:
    // Counting starts here, so events delivered earlier are not included. The counter must outlive
    // the steps it counts; Qt drops the filter by itself when the counter is destroyed.
    explicit EventCounter(QWidget* watched) { watched->installEventFilter(this); }
    int shows = 0;
    int hides = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            ++shows;
            break;
        case QEvent::Hide:
            ++hides;
            break;
        case QEvent::Paint:
            ++paints;
            break;
        default:
            break;
        }
        // False lets the event go on to the widget, which shows, hides and paints as it would
        // unwatched.
        return false;
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    // Starts the application but does not show the window. A fatal failure here keeps the test
    // body from running.
    void SetUp() override { ASSERT_TRUE(app.Start()); }

    MainWindow& Window() { return app.Window(); }
    // Which panels would be visible once the window is shown.
    std::vector<bool> Visibility() {
        std::vector<bool> visible;
        for (int i = 0; i < PanelCount; ++i) {
            // isVisibleTo tells what would be visible if the window were shown. Plain isVisible
            // would be false for every panel while the window is hidden, and the tests could not
            // tell them apart.
            visible.push_back(Window().Panel(i)->isVisibleTo(&Window()));
        }
        return visible;
    }

    TestApp app;
};

TEST_F(MainWindowTest, OpensWithTitleSizesAndTheDashboard) {
    MainWindow& window = Window();
    EXPECT_EQ(window.windowTitle(), u"Kinvarlet"_s);
    EXPECT_FALSE(window.windowIcon().isNull());
    // Offscreen there is no frame: the client area takes the outer sizes.
    EXPECT_EQ(window.size(), QSize(1020, 680));
    EXPECT_EQ(window.minimumSize(), QSize(900, 600));
    EXPECT_EQ(window.CurrentPanel(), PanelDashboard);
    EXPECT_EQ(window.Sidebar()->CurrentPanel(), PanelDashboard);
    // The entries follow the panel numbers: dashboard, asset input, income input, graphs,
    // settings.
    EXPECT_EQ(Visibility(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(window.Sidebar()->isVisibleTo(&window));
    EXPECT_EQ(window.Sidebar()->geometry(), QRect(0, 0, 160, 680));
}

TEST_F(MainWindowTest, ChildrenCarryTheirNamesInCreationOrder) {
    const QString names[] = {u"DashPanel"_s, u"InputPanel"_s, u"IncomePanel"_s, u"GraphPanel"_s, u"SettingsPanel"_s};
    for (int i = 0; i < PanelCount; ++i) {
        EXPECT_EQ(Window().Panel(i)->objectName(), names[i]);
    }
    // children() holds direct children only, in the order they were added, so the buttons and
    // lists inside the panels stay out of the comparison. The loop above has already asked for
    // every panel in number order, so all of them exist by now.
    QStringList order;
    for (QObject* child : Window().children()) {
        if (child->isWidgetType()) { // the window's keyboard shortcuts are children too
            order.append(child->objectName());
        }
    }
    EXPECT_EQ(order, (QStringList{u"AssetSidebar"_s, u"DashPanel"_s, u"InputPanel"_s, u"IncomePanel"_s,
                                  u"GraphPanel"_s, u"SettingsPanel"_s}));
    // The settings buttons, on the settings panel, in id order.
    struct ButtonCase {
        QString name;
        QString text;
        ButtonStyle style;
        QRect geometry;
    };
    // Rectangles are in the settings panel's coordinates, not the window's. The rows stand 36
    // pixels apart: 107, 143, 179, 215.
    const ButtonCase buttons[] = {
        {u"id1061"_s, u"変更"_s, ButtonStyle::Settings, QRect(414, 107, 160, 26)},
        {u"id1062"_s, u"今すぐバックアップ"_s, ButtonStyle::Settings, QRect(186, 143, 160, 26)},
        {u"id1063"_s, u"データをリセット"_s, ButtonStyle::SettingsDanger, QRect(186, 179, 160, 26)},
        {u"id1064"_s, u"復元"_s, ButtonStyle::Settings, QRect(186, 215, 160, 26)},
    };
    const QList<OwnerButton*> found = Window().Settings()->findChildren<OwnerButton*>();
    // Fatal, because the loop below indexes the found buttons by position and would read past the
    // end of a shorter list.
    ASSERT_EQ(found.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const ButtonCase& b = buttons[i];
        EXPECT_EQ(found[i]->objectName(), b.name);
        EXPECT_EQ(found[i]->text(), b.text) << b.name.toStdString();
        EXPECT_EQ(found[i]->Style(), b.style) << b.name.toStdString();
        EXPECT_EQ(found[i]->geometry(), b.geometry) << b.name.toStdString();
        EXPECT_TRUE(found[i]->isVisibleTo(Window().Settings())) << b.name.toStdString();
    }
    // The named pointers must be the very buttons found as children, each under its own role; a
    // swapped pair would pass the checks above and fail here.
    const SettingsButtons& attached = Window().Settings()->Buttons();
    EXPECT_EQ(attached.change, found[0]);
    EXPECT_EQ(attached.backup, found[1]);
    EXPECT_EQ(attached.reset, found[2]);
    EXPECT_EQ(attached.restore, found[3]);
}

TEST_F(MainWindowTest, ShowPanelShowsExactlyOnePanel) {
    struct Step {
        int panel;
        std::vector<bool> visible;
    };
    // Each step names a panel other than the one showing, beginning from the dashboard, so each is
    // a real switch. The last returns to the dashboard, which covers showing a panel again after
    // it was hidden.
    const Step steps[] = {
        {PanelAssetInput, {false, true, false, false, false}},
        {PanelGraphs, {false, false, false, true, false}},
        {PanelSettings, {false, false, false, false, true}},
        {PanelIncomeInput, {false, false, true, false, false}},
        {PanelDashboard, {true, false, false, false, false}},
    };
    for (const Step& step : steps) {
        Window().ShowPanel(step.panel);
        EXPECT_EQ(Window().CurrentPanel(), step.panel);
        EXPECT_EQ(Window().Sidebar()->CurrentPanel(), step.panel);
        EXPECT_EQ(Visibility(), step.visible) << "panel " << step.panel;
    }
}

TEST_F(MainWindowTest, SidebarClicksSwitchPanels) {
    // The press alone switches the panel; no release is sent. Points are in the sidebar's own
    // coordinates, so y = 670 lies 10 pixels above the bottom of the 680-pixel window.
    SendMousePress(*Window().Sidebar(), QPoint(40, 100));
    EXPECT_EQ(Window().CurrentPanel(), PanelAssetInput);
    SendMousePress(*Window().Sidebar(), QPoint(40, 670));
    EXPECT_EQ(Window().CurrentPanel(), PanelSettings);
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, false, false, true}));
    SendMousePress(*Window().Sidebar(), QPoint(40, 400)); // no item there
    EXPECT_EQ(Window().CurrentPanel(), PanelSettings);
}

TEST_F(MainWindowTest, ShowingTheShownPanelDoesNothing) {
    Window().show();
    // Lets the events of the first showing pass before the counters are installed; otherwise its
    // paints would be counted against the calls below.
    QCoreApplication::processEvents();
    EventCounter dashboard(Window().Dashboard());
    EventCounter sidebar(Window().Sidebar());
    Window().ShowPanel(PanelDashboard);
    SendMousePress(*Window().Sidebar(), QPoint(40, 60));
    // A repaint asked for with update() is only queued. Without this run of the event loop a
    // needless one would go unnoticed and the zero counts would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(dashboard.hides + dashboard.shows, 0);
    EXPECT_EQ(dashboard.paints, 0);
    EXPECT_EQ(sidebar.paints, 0);
    // A real switch hides, shows and repaints.
    Window().ShowPanel(PanelAssetInput);
    QCoreApplication::processEvents();
    EXPECT_EQ(dashboard.hides, 1);
    EXPECT_GT(sidebar.paints, 0);
    Window().hide();
}

struct SizeCase {
    int width;
    int height;
    // The expected width of each panel: the window's width less the sidebar's 160, but at least 1.
    int panelWidth;
};

// Google Test finds this by argument lookup and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

// MainWindowTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LayoutPanelsTest : public MainWindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LayoutPanelsTest, LaysOutEveryPanelVisibleOrNot) {
    const SizeCase& c = GetParam();
    Window().ShowPanel(PanelGraphs);
    // Called directly instead of resizing the window, which would stop at its minimum size and
    // never reach the smallest cases.
    Window().LayoutPanels(c.width, c.height);
    EXPECT_EQ(Window().Sidebar()->geometry(), QRect(0, 0, 160, c.height));
    for (int i = 0; i < PanelCount; ++i) {
        EXPECT_EQ(Window().Panel(i)->geometry(), QRect(160, 0, c.panelWidth, c.height)) << "panel " << i;
    }
    // The buttons keep their place at every size, even where the panel is too small to show them:
    // at 100x50 the panel is 1 pixel wide and the button still stands at x = 186.
    EXPECT_EQ(Window().Settings()->Buttons().reset->geometry(), QRect(186, 179, 160, 26));
}

// The cases close in on the sidebar's width of 160: 162 leaves 2 and 161 leaves 1, while 160
// leaves 0 and 100 leaves -60, both raised to 1. The sidebar itself stays 160 wide even in a
// window of width 1.
INSTANTIATE_TEST_SUITE_P(Sizes, LayoutPanelsTest,
                         ::testing::Values(SizeCase{1020, 680, 860}, SizeCase{900, 600, 740},
                                           SizeCase{1920, 1200, 1760}, SizeCase{162, 300, 2},
                                           SizeCase{161, 300, 1}, SizeCase{160, 300, 1}, SizeCase{100, 50, 1},
                                           SizeCase{1, 1, 1}));

TEST_F(MainWindowTest, ResizingTheShownWindowLaysOutAllPanels) {
    Window().show();
    QCoreApplication::processEvents();
    const QSize sizes[] = {{1300, 900}, {900, 600}, {1021, 681}};
    for (const QSize& size : sizes) {
        Window().resize(size);
        QCoreApplication::processEvents();
        // The sizes below are worked out from the one asked for, so they mean something only if
        // the window really took it.
        ASSERT_EQ(Window().size(), size);
        for (int i = 0; i < PanelCount; ++i) {
            EXPECT_EQ(Window().Panel(i)->geometry(), QRect(160, 0, size.width() - 160, size.height()))
                << "panel " << i << " at " << size.width() << "x" << size.height();
        }
        EXPECT_EQ(Window().Sidebar()->geometry(), QRect(0, 0, 160, size.height()));
    }
    // Not below the minimum, which counts the frame.
    Window().resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().frameGeometry().size(), QSize(900, 600));
    Window().hide();
}

TEST_F(MainWindowTest, OuterSizesIncludeTheFrameWhereThereIsOne) {
    Window().show();
    QCoreApplication::processEvents();
    // The headless platform draws a thin frame of its own, as a window manager would.
    const QMargins frame = Window().windowHandle()->frameMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    EXPECT_EQ(Window().frameGeometry().size(), QSize(1020, 680));
    // The frame is taken out of the fixed outer size, not added to it. With a frame of 2 pixels on
    // each side, for example, the client area would be 1016x676, and the dashboard 856x676 beside
    // the unchanged 160-pixel sidebar.
    EXPECT_EQ(Window().size(), QSize(1020, 680) - frameSize);
    EXPECT_EQ(Window().minimumSize(), QSize(900, 600) - frameSize);
    EXPECT_EQ(Window().Dashboard()->geometry(), QRect(160, 0, 860 - frameSize.width(), 680 - frameSize.height()));
    Window().hide();
}

TEST_F(MainWindowTest, EmptySizeIsNotLaidOut) {
    // The events are sent by hand and the window keeps its real size, so a layout made from them
    // would show as panels that no longer measure 860x680. sendEvent delivers at once, so no event
    // loop run is needed.
    QResizeEvent minimised(QSize(0, 0), Window().size());
    QCoreApplication::sendEvent(&Window(), &minimised);
    // Here only the height is zero: one empty side is enough for the layout to be left alone.
    QResizeEvent flat(QSize(1020, 0), Window().size());
    QCoreApplication::sendEvent(&Window(), &flat);
    for (int i = 0; i < PanelCount; ++i) {
        EXPECT_EQ(Window().Panel(i)->geometry(), QRect(160, 0, 860, 680)) << "panel " << i;
    }
}

// Each list refresher resets its own list's model and no other; EndEdits ends the edits of both
// entry panels. (The graph panel's refresher is checked by the graph tests.)
TEST_F(MainWindowTest, RefreshersReachThePanels) {
    const Refreshers& r = app.Context().refreshers;
    EXPECT_TRUE(r.graphPanel);
    EntryPanelDriver assets(*Window().Assets());
    EntryPanelDriver incomes(*Window().Incomes());
    // In the same order as the refreshers below, since the loop pairs the two arrays by index.
    const QAbstractItemModel* models[] = {
        Window().Dashboard()->findChild<QTableView*>(ControlName(IdRecentList))->model(),
        assets.List()->model(), incomes.List()->model()};
    const std::function<void()> refreshes[] = {[&r] { r.RefreshRecentList(); }, [&r] { r.RefreshAssetList(); },
                                               [&r] { r.RefreshIncomeList(); }};
    for (size_t i = 0; i < std::size(refreshes); ++i) {
        // New spies for each refresher, so that every count starts from zero. They are held by
        // pointer because a QSignalSpy, being a QObject, can be neither copied nor moved into the
        // vector.
        std::vector<std::unique_ptr<QSignalSpy>> resets;
        for (const QAbstractItemModel* model : models) {
            resets.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::modelReset));
        }
        refreshes[i]();
        for (size_t k = 0; k < std::size(models); ++k) {
            // For refresher 1, the asset list's, the counts must be 0, 1, 0: a missing reset, a
            // double one or one of a neighbouring list all fail.
            EXPECT_EQ(resets[k]->count(), k == i ? 1 : 0) << "refresher " << i << ", list " << k;
        }
    }

    Window().show();
    Window().ShowPanel(PanelAssetInput);
    // A click on column 4 of row 0 begins the edit of that row, as EditIndex confirms further
    // down.
    assets.ClickCell(0, 4);
    Window().ShowPanel(PanelIncomeInput);
    incomes.ClickCell(0, 4);
    // Both edits are open at the same time: switching to the income panel did not end the one on
    // the asset panel. EndEdits therefore has something to end on a hidden panel as well as on the
    // shown one.
    ASSERT_EQ(Window().Assets()->EditIndex(), 0);
    ASSERT_EQ(Window().Incomes()->EditIndex(), 0);
    r.EndEdits();
    EXPECT_EQ(Window().Assets()->EditIndex(), -1);
    EXPECT_EQ(Window().Incomes()->EditIndex(), -1);
}

// The window shown and active, as at start-up: whichever list holds the focus frames no cell and
// no row until the user picks one.
TEST_F(MainWindowTest, NoListShowsAFocusFrameAtStartUp) {
    Window().show();
    Window().activateWindow();
    // There is no focus widget until the window is active, and the check below would fail for that
    // reason alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // The dashboard's list is the first control that takes the focus.
    EXPECT_TRUE(Window().findChildren<ReportList*>().contains(qobject_cast<ReportList*>(QApplication::focusWidget())));
    // Each panel's lists as it is first shown, and every list made so far after each switch.
    for (int i = 0; i < PanelCount; ++i) {
        Window().ShowPanel(i);
        // Searched again after each switch, because showing a panel for the first time may add
        // lists. Lists seen earlier are checked again too, in case a switch gave them a current
        // cell.
        for (const ReportList* list : Window().findChildren<ReportList*>()) {
            EXPECT_FALSE(list->currentIndex().isValid()) << list->objectName().toStdString();
            EXPECT_TRUE(list->FocusFrameRect().isEmpty()) << list->objectName().toStdString();
        }
    }
    // Shows that the loop above had lists to check and did not pass on an empty search.
    EXPECT_EQ(Window().findChildren<ReportList*>().size(), 4);
}

// Only the dashboard is made with the window: every other panel is made when it is first shown,
// holding the data as they are then, and follows them from then on, shown or not.
TEST_F(MainWindowTest, PanelsAreMadeWhenFirstShownWithTheDataAsTheyAreThen) {
    // Looked for among the children rather than through Assets(), Graphs() and the like: those
    // hand out a usable panel even when it was never shown, which would spoil the very thing
    // tested here.
    EXPECT_TRUE(Window().findChildren<AssetPanel*>().isEmpty());
    EXPECT_TRUE(Window().findChildren<IncomePanel*>().isEmpty());
    EXPECT_TRUE(Window().findChildren<GraphPanel*>().isEmpty());
    EXPECT_TRUE(Window().findChildren<SettingsPanel*>().isEmpty());

    Window().show();
    const size_t snapshots = app.Store().ledger.AssetList.size();
    const int incomes = static_cast<int>(app.Store().ledger.IncomeList.size());
    Window().ShowPanel(PanelAssetInput);
    EntryPanelDriver assets(*Window().Assets());
    assets.Enter(2026, 4, 3, u"3250000"_s);
    ASSERT_EQ(app.Store().ledger.AssetList.size(), snapshots + 1);
    EXPECT_TRUE(Window().findChildren<GraphPanel*>().isEmpty()) << "a change makes no panel";

    // The expected cells, row by row, built from the ledger by a separate YearListRows. Each call
    // reads the ledger anew, so the same helper serves after every change.
    const auto yearCells = [this] {
        YearListRows fresh(app.Store().ledger);
        fresh.Refresh(app.clock.Now());
        QStringList cells;
        for (size_t r = 0; r < fresh.RowCount(); ++r) {
            for (int c = 0; c < static_cast<int>(YearListColumns.size()); ++c) {
                cells << QString::fromStdU16String(fresh.CellText(r, c));
            }
        }
        return cells;
    };
    // The cells the panel's model really holds, flattened in the same row-by-row order so that the
    // two lists can be compared directly.
    const auto shownCells = [this] {
        const QAbstractItemModel& model = *Window().Graphs()->YearList()->model();
        QStringList cells;
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                cells << model.data(model.index(r, c)).toString();
            }
        }
        return cells;
    };
    // Made after the change: the graph panel's year list holds it.
    Window().ShowPanel(PanelGraphs);
    Window().Graphs()->SelectTab(GraphTab::YearSummary);
    // Two empty lists would be equal, and the comparison would pass without having tested
    // anything.
    ASSERT_FALSE(yearCells().isEmpty());
    EXPECT_EQ(shownCells(), yearCells());

    // A change made while the made panel is hidden reaches it too.
    Window().ShowPanel(PanelAssetInput);
    assets.Enter(2026, 4, 10, u"3300000"_s);
    ASSERT_EQ(app.Store().ledger.AssetList.size(), snapshots + 2);
    const QStringList afterSecond = yearCells();
    Window().ShowPanel(PanelGraphs);
    EXPECT_EQ(shownCells(), afterSecond);

    // The income panel, made last, lists what the ledger holds; the asset panel both snapshots.
    Window().ShowPanel(PanelIncomeInput);
    // The income count was taken before any entry; only asset snapshots have been added since, so
    // it must still hold.
    EXPECT_EQ(EntryPanelDriver(*Window().Incomes()).Rows(), incomes);
    EXPECT_EQ(assets.Rows(), static_cast<int>(snapshots) + 2);
}

TEST_F(MainWindowTest, EveryPanelPaintsItsBackgroundAndHeader) {
    const QString headers[] = {u"ダッシュボード"_s, u"資産入力"_s, u"収入入力"_s, u"グラフ表示"_s, u"設定"_s};
    for (int i = 0; i < PanelCount; ++i) {
        Window().ShowPanel(i);
        const QImage image = RenderWidget(Window());
        // Points are in window pixels: the first lies 10 pixels right of the sidebar, the second
        // near the lower right corner of the 1020x680 window.
        EXPECT_EQ(PixelAt(image, 170, 5), Theme::Background) << "panel " << i;
        EXPECT_EQ(PixelAt(image, 1000, 660), Theme::Background) << "panel " << i;
        EXPECT_EQ(PixelAt(image, 160 + 24, 46), Theme::Rule) << "panel " << i;
        // The header in window pixels: the panel's (24, 16, W - 24, 46) moved right by the sidebar.
        const QList<RecordedText> found = FindTexts(RecordTexts(Window()), headers[i]);
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(found.isEmpty()) << headers[i].toStdString();
        const RecordedText& header = found.back(); // after the sidebar's item of the same name
        EXPECT_EQ(header.color, Theme::TextPrimary);
        EXPECT_EQ(header.font.pixelSize(), 16);
        // The same box in numbers: x is 160 + 24 = 184, the width 860 - 2 * 24 = 812, the height
        // 46 - 16 = 30.
        EXPECT_TRUE(header.Inside(QRect(184, 16, 812, 30))) << headers[i].toStdString();
    }
}

TEST_F(MainWindowTest, GraphTabsAreSelectable) {
    GraphPanel* graphs = Window().Graphs();
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::AssetTrend);
    graphs->SelectTab(GraphTab::SpendingTrend);
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::SpendingTrend);
    // The count is one past the last tab's number. Such a value is ignored and the tab chosen
    // before stays current.
    graphs->SelectTab(static_cast<GraphTab>(GraphTabCount)); // names no tab
    EXPECT_EQ(graphs->CurrentTab(), GraphTab::SpendingTrend);
}

} // namespace

} // namespace kinvarlet
