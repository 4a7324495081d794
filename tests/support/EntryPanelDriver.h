#pragma once

// Drives an entry panel as a user would: types into its fields, clicks its buttons and the cells
// of its history list, and reads what the list shows.

#include "panels/entry/EntryPanel.h"
#include "store/DataStore.h"
#include "support/TestApp.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace kinvarlet {

class OwnerButton;

// A key press carrying each character, as a keyboard or an input method delivers it (QTest's own
// typing takes Latin-1 only).
void TypeCharacters(QWidget* widget, const QString& text);

class EntryPanelDriver {
public:
    explicit EntryPanelDriver(EntryPanel& panel);

    QDateEdit* Date() const;
    QLineEdit* Amount() const;
    QComboBox* Category() const; // nullptr on a panel without one
    QPlainTextEdit* Memo() const;
    OwnerButton* Register() const;
    OwnerButton* Cancel() const;
    OwnerButton* Export() const;
    QTableView* List() const;

    // Key presses, one per character, as typing produces them.
    void TypeAmount(const QString& text);
    void TypeMemo(const QString& text);
    void PickDate(int year, int month, int day);
    void PickCategory(int index);
    void Click(OwnerButton* button);
    // The whole entry of a new record: date, amount, memo, then "登録する".
    void Enter(int year, int month, int day, const QString& amount, const QString& memo = {});

    // A click at the centre of the cell (row, column) as the list shows it.
    void ClickCell(int row, int column);
    // A click in the list's empty area below its last row.
    void ClickBelowRows();
    int Rows() const;
    QString Cell(int row, int column) const;
    QStringList Headers() const;
    QList<int> ColumnWidths() const;
    // Resizes the panel, lays it out, and checks every control against the panel's own layout.
    void ExpectLaidOutAt(QSize size);
    // The objectNames of the panel's controls ("id…"), in the order they were created.
    QStringList ControlNames() const;

    QString DateText() const; // the picked date as yyyy/MM/dd

private:
    template <typename T> T* Control(int id) const;

    EntryPanel& panel_;
    EntryControlIds ids_;
};

// A single entry panel on its own, on a real database file in a temporary folder, with the
// dashboard's and the graphs' refreshers counted.
class EntryPanelEnvironment {
public:
    EntryPanelEnvironment();

    // The database file the panel saves to.
    std::u16string DatabaseFile() const;
    // Re-reads the tables from the file, as the next start would.
    std::vector<AssetRecord> StoredAssets();
    std::vector<IncomeRecord> StoredIncomes();

    TempDir dir;
    PanelContext pc;
    int recentRefreshes = 0;
    int graphRefreshes = 0;
};

// A test of one entry panel on its own at the default panel size, shown (off screen).
template <typename Panel> class EntryPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.resize(860, 680);
        panel.LayoutChildren();
        panel.show();
    }
    FakeDialogs& Dialogs() { return env.pc.dialogs; }
    const std::vector<MessageCall>& Messages() { return env.pc.dialogs.Messages(); }

    EntryPanelEnvironment env;
    Panel panel{env.pc.context, nullptr};
    EntryPanelDriver ui{panel};
};

} // namespace kinvarlet
