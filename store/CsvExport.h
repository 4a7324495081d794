#pragma once

// The CSV export of both lists, written and read back: code page 932, CR LF after every line, no
// byte-order mark, a header line, then one line per record in list order. A memo is quoted only
// when it holds a comma; a double quote or a line break in it is written as it is.

#include "store/Cp932.h"
#include "store/LocalTime.h"
#include "store/Records.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinvarlet {

inline constexpr std::u16string_view AssetCsvHeader = u"日付,総資産,メモ";
inline constexpr std::u16string_view IncomeCsvHeader = u"日付,金額,区分,メモ";
std::u16string AssetCsvLine(const AssetRecord& record);
std::u16string IncomeCsvLine(const IncomeRecord& record);

// A text field as the export writes it: bare, or in one pair of double quotes when it holds a
// comma (nothing inside is escaped).
std::u16string QuotedIfComma(std::u16string_view text);
// The text of such a field when it is the whole rest of a line: nothing when it holds a comma
// but is not in double quotes.
std::optional<std::u16string_view> UnquotedField(std::u16string_view field);
// "YYYY/MM/DD,amount," at the front of a line.
std::u16string CsvDateAndAmount(int32_t year, int32_t month, int32_t day, int64_t amount);

// The name the save dialog proposes: prefix + "_%04d%02d%02d_%02d%02d%02d.csv" of the moment.
std::u16string DefaultExportName(std::u16string_view prefix, const LocalTime& now);

// An export file open for writing in binary mode (created or emptied). It remembers whether
// every write succeeded, so a full disk or a vanished medium is never reported as done.
class CsvFile {
public:
    explicit CsvFile(const std::filesystem::path& path);
    ~CsvFile();
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;

    // Opened, with a converter to write with.
    bool IsOpen() const { return file_ != nullptr && encoder_.Valid(); }
    bool Write(std::string_view bytes);
    Cp932Encoder& Encoder() { return encoder_; }
    // Closes the file: true when it was open and every write and the close itself succeeded.
    bool Close();

private:
    Cp932Encoder encoder_;
    std::FILE* file_ = nullptr;
    bool ok_ = true;
};

// Writes one line (UTF-16, without line end) in code page 932 followed by CR LF. An empty line
// leaves just the CR LF. False when the writing failed.
bool WriteCsvLine(CsvFile& file, std::u16string_view line);

// Writes a whole export file: the header, then line(i) for i = 0 .. count - 1. True only when
// the file was opened, written and closed without an error.
bool WriteCsvFile(const std::filesystem::path& path, std::u16string_view header, size_t count,
                  const std::function<std::u16string(size_t)>& line);

// The export file of each list.
bool WriteAssetsCsv(const std::filesystem::path& path, const std::vector<AssetRecord>& list);
bool WriteIncomesCsv(const std::filesystem::path& path, const std::vector<IncomeRecord>& list);

enum class AssetExportReading {
    NotAnExport, // the file does not start with the asset export's header line
    Read,        // the file is an asset export; its valid lines were appended
    Failed,      // the file cannot be opened or read
};

// Reads a file the asset export wrote and appends its snapshots to the list in file order: lines
// "YYYY/MM/DD,amount,memo" ending in CR LF (a bare LF belongs to the memo), the memo between
// double quotes when it holds a comma. Lines that are not such a snapshot with a valid date are
// skipped.
AssetExportReading ReadAssetExportCsv(const std::u16string& path, std::vector<AssetRecord>& list);

// Reads a file that starts with the header line (code page 932, CR LF) as an export: every later
// line, decoded, goes to line in file order; a line longer than any export writes, or one that
// does not decode, is skipped. NotAnExport when the first line is not the header.
AssetExportReading ReadCsvExportLines(const std::u16string& path, std::u16string_view header,
                                      const std::function<void(std::u16string_view)>& line);

// "YYYY/MM/DD,amount," at the front of an export's line: the date (year above 0, month 1-12, day
// 1-31) and the amount go into record and are taken off the line. False when the line does not
// start so.
bool TakeDateAndAmount(std::u16string_view& line, AssetRecord& record);

// A whole field of ASCII digits after an optional "-", within the 64-bit range.
std::optional<int64_t> ReadCsvInteger(std::u16string_view field);

} // namespace kinvarlet
