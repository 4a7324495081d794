#pragma once

#include "ui/Clock.h"
#include "ui/Dialogs.h"

#include <QString>

class QWidget;

namespace kinvarlet {

// The file dialogs of the settings panel's commands, as requests to the Dialogs seam.

// "Change the save location": a save dialog proposing the current database path.
FileDialogRequest ChangeLocationRequest(QWidget* owner, const QString& databasePath);

// "Back up now": a save dialog proposing kinvarlet_backup_YYYYMMDD.db for today, a bare name.
FileDialogRequest BackupRequest(QWidget* owner, const LocalTime& now);

// "Restore": an open dialog for a database file or an old CSV data file.
FileDialogRequest RestoreRequest(QWidget* owner);

// kinvarlet_backup_YYYYMMDD.db for the given day.
QString ProposedBackupName(const LocalTime& now);

} // namespace kinvarlet
