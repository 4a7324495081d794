#pragma once

#include <QString>

class QWidget;

namespace kinvarlet {

class Dialogs;

// What every panel that saves a change tells the user when the database file could not be
// written. The change stays in the lists in memory, so the next save that succeeds writes it.
QString SaveFailureText();

// Shows the save-failure message (owned by owner) when saved is false; returns saved.
bool ReportIfNotSaved(bool saved, Dialogs& dialogs, QWidget* owner);

} // namespace kinvarlet
