#pragma once

#include <QWidget>

struct AppContext;
class OwnerButton;

// The four command buttons of the settings panel; the main window creates and places them.
struct SettingsButtons {
    OwnerButton* change = nullptr;  // 1061
    OwnerButton* backup = nullptr;  // 1062
    OwnerButton* reset = nullptr;   // 1063
    OwnerButton* restore = nullptr; // 1064
};

// Panel 4: where the database lives, backup, reset and restore.
class SettingsPanel : public QWidget {
    Q_OBJECT

public:
    SettingsPanel(AppContext& context, QWidget* parent);

    // The main window hands over the four buttons it created on this panel.
    void AttachButtons(const SettingsButtons& buttons);
    const SettingsButtons& Buttons() const { return buttons_; }

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
    SettingsButtons buttons_;
};
