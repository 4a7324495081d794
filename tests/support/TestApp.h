#pragma once

#include <QTest>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "store/DataStore.h"
#include "support/FakeDialogs.h"
#include "support/FixedClock.h"
#include "support/TempAppData.h"
#include "ui/AppContext.h"

namespace kinvarlet {

// The whole program as the user starts it, on a fresh temporary per-user folder, with fake dialogs
// and a fixed clock:
//     TestApp app;
//     ASSERT_TRUE(app.Start());            // the real start-up (sample data on a new folder)
//     app.Window().ShowPanel(PanelAssetInput);
//     ... app.dialogs.QueueAnswer(MessageAnswer::Ok); click; check app.dialogs.Messages() ...
//     app.Window().close();                // the real shutdown
// The window is never shown; it is laid out at 1020 x 680 from the start.
class TestApp {
public:
    TestApp() : application(dialogs, clock) {}

    bool Start() { return application.Start(); }
    // Shows the main window and waits until it is active: shortcuts and keyboard cues act only in
    // the active window, as under a real window system.
    bool ShowActive() {
        Window().show();
        Window().activateWindow();
        return QTest::qWaitForWindowActive(&Window());
    }
    MainWindow& Window() { return *application.Window(); }
    AppContext& Context() { return application.Context(); }
    DataStore& Store() { return application.Store(); }

    TempAppData appData; // first: APPDATA points here before anything reads it
    FakeDialogs dialogs;
    FixedClock clock;
    Application application;
};

// What a single panel needs without the main window: the data (empty until the test fills the
// Ledger or calls StartData), the seams and the fonts. Refreshers stay empty.
//     PanelContext pc;
//     AppendAsset(pc.store.ledger, 2026, 4, 3, 3250000, u"");
//     AssetPanel panel(pc.context, nullptr);
class PanelContext {
public:
    PanelContext() : context{store, dialogs, clock, CreateFonts(), {}} {}

    TempAppData appData;
    FakeDialogs dialogs;
    FixedClock clock;
    DataStore store;
    AppContext context;
};

} // namespace kinvarlet
