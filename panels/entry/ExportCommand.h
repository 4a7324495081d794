#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace kinvarlet {

class Clock;
class Dialogs;

// The export button of an entry panel: the save dialog (owned by owner) proposing
// DefaultExportName(namePrefix, now), then the file written by write, then the result message.
// Cancelling the dialog writes nothing and says nothing.
//
// A companion file written beside the chosen one (the asset export's breakdown file): its path,
// and how it is written.
struct CsvCompanion {
    std::filesystem::path path;
    std::function<bool(const std::filesystem::path&)> write;
};
// companion, when given, tells for the chosen file whether a companion goes with it. A companion
// that exists already is replaced only after the question the save dialog asks of the chosen file;
// the result message gets a second line naming it.
void RunCsvExport(QWidget* owner, Dialogs& dialogs, const Clock& clock, std::u16string_view namePrefix,
                  const std::function<bool(const std::filesystem::path&)>& write,
                  const std::function<std::optional<CsvCompanion>(const std::filesystem::path&)>& companion = {});

// The same command proposing defaultName as it is: every export asks, writes and tells alike.
void RunCsvExportAs(QWidget* owner, Dialogs& dialogs, std::u16string_view defaultName,
                    const std::function<bool(const std::filesystem::path&)>& write,
                    const std::function<std::optional<CsvCompanion>(const std::filesystem::path&)>& companion = {});

} // namespace kinvarlet
