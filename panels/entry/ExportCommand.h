#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

class QWidget;

namespace kinvarlet {

class Clock;
class Dialogs;

// The export button of an entry panel: the save dialog (owned by owner) proposing
// DefaultExportName(namePrefix, now), then the file written by write, then the result message.
// Cancelling the dialog writes nothing and says nothing.
void RunCsvExport(QWidget* owner, Dialogs& dialogs, const Clock& clock, std::u16string_view namePrefix,
                  const std::function<bool(const std::filesystem::path&)>& write);

// The same command proposing defaultName as it is: every export asks, writes and tells alike.
void RunCsvExportAs(QWidget* owner, Dialogs& dialogs, std::u16string_view defaultName,
                    const std::function<bool(const std::filesystem::path&)>& write);

} // namespace kinvarlet
