#pragma once

#include <QString>

class QWidget;

namespace kinvarlet {

class Dialogs;

// What every panel that saves a change tells the user when the database file could not be
// written. The change stays in the lists in memory, so the next save that succeeds writes it.
QString SaveFailureText();

// What a panel tells the user when a change was not applied because its row in the file no
// longer held what was loaded (another program changed it): the change is gone and the list was
// read again from the file.
QString SaveDroppedText();

// Shows the save-failure message (owned by owner) when saved is false; returns saved.
bool ReportIfNotSaved(bool saved, Dialogs& dialogs, QWidget* owner);

} // namespace kinvarlet
