/*
 * Turns asset and income records into comma-separated lines and saves them to a file the user
 * picks. The two public export functions each hand a job with a name prefix, a header, a count and
 * a line callback to one shared routine, which asks for the path, writes the file and reports the
 * outcome. Records are formatted one at a time during writing, so the whole text is never held in
 * memory. CsvFile carries any write failure forward to the final result.
 */
#include "panels/assets/CsvExport.h"

#include "analytics/AsciiText.h"
#include "panels/entry/EntryTexts.h"
#include "panels/incomes/IncomeCategory.h"
#include "store/Utf.h"
#include "ui/Dialogs.h"
#include "ui/ToQString.h"

#include <QString>

namespace kinvarlet {

namespace {

// The memo as the last field: bare, or in one pair of double quotes when it holds a comma.
std::u16string MemoField(const Memo& memo) {
    const std::u16string_view text = memo.View();
    if (text.find(u',') == std::u16string_view::npos) {
        return std::u16string(text);
    }
    return u'"' + std::u16string(text) + u'"';
}

// The trailing comma lets the caller append the next field directly. The amount has no digit
// grouping, since a grouping comma would split the field: -1500 gives "-1500,".
std::u16string DateAndAmount(int32_t year, int32_t month, int32_t day, int64_t amount) {
    return FormatSlashDate(year, month, day) + u',' + AsciiToUtf16(std::to_string(amount)) + u',';
}

// The two views don't own their text, and the callbacks used here hold a reference to the caller's
// list. That works because ExportCsv finishes with the job before it returns.
struct CsvExportJob {
    std::u16string_view namePrefix;
    std::u16string_view header;
    size_t count = 0;
    std::function<std::u16string(size_t)> line;
};

void ExportCsv(QWidget* owner, Dialogs& dialogs, const Clock& clock, const CsvExportJob& job) {
    FileDialogRequest request;
    request.owner = owner;
    request.defaultName = ToQString(DefaultExportName(job.namePrefix, clock.Now()));
    request.filters = {{QStringLiteral("CSV ファイル"), QStringLiteral("*.csv")},
                       {QStringLiteral("すべてのファイル"), QStringLiteral("*.*")}};
    request.defaultSuffix = QStringLiteral("csv");
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const std::optional<QString> path = dialogs.SaveFileName(request);
    // Cancelling ends the export silently; a message appears only after a write was attempted.
    if (!path || path->isEmpty()) {
        return;
    }
    const QString caption = ToQString(AppCaption);
    if (!WriteCsvFile(ToFsPath(path->toStdU16String()), job.header, job.count, job.line)) {
        dialogs.Message(owner, caption, QStringLiteral("エクスポートに失敗しました。"), MessageIcon::Error,
                        MessageButtons::Ok);
        return;
    }
    dialogs.Message(owner, caption, QStringLiteral("エクスポートしました。"), MessageIcon::Information,
                    MessageButtons::Ok);
}

} // namespace

std::u16string AssetCsvLine(const AssetRecord& record) {
    return DateAndAmount(record.year, record.month, record.day, record.amount) + MemoField(record.memo);
}

std::u16string IncomeCsvLine(const IncomeRecord& record) {
    return DateAndAmount(record.year, record.month, record.day, record.amount) +
           std::u16string(CategoryName(record.category)) + u',' + MemoField(record.memo);
}

std::u16string DefaultExportName(std::u16string_view prefix, const LocalTime& now) {
    return std::u16string(prefix) + u"_" + FileTimeStamp(now) + u".csv";
}

// The encoder is checked first because "wb" empties an existing file: without a converter the old
// contents stay untouched. Binary mode keeps the written "\r\n" as it is.
CsvFile::CsvFile(const std::filesystem::path& path) {
    if (encoder_.Valid()) {
        file_ = std::fopen(path.c_str(), "wb");
    }
}

CsvFile::~CsvFile() {
    Close();
}

// A short write clears ok_ for good, so later calls return false even when their own bytes go
// through.
bool CsvFile::Write(std::string_view bytes) {
    if (!file_) {
        return false;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        ok_ = false;
    }
    return ok_;
}

bool CsvFile::Close() {
    if (!file_) {
        return false;
    }
    // fclose flushes what is still buffered: a full disk often shows only here.
    if (std::fclose(file_) != 0) {
        ok_ = false;
    }
    // The stream is gone even when fclose fails, so the pointer is cleared either way. The
    // destructor's own Close then does nothing.
    file_ = nullptr;
    return ok_;
}

bool WriteCsvLine(CsvFile& file, std::u16string_view line) {
    const std::string bytes = file.Encoder().Encode(line);
    const bool wrote = file.Write(bytes);
    return file.Write("\r\n") && wrote;
}

bool WriteCsvFile(const std::filesystem::path& path, std::u16string_view header, size_t count,
                  const std::function<std::u16string(size_t)>& line) {
    CsvFile file(path);
    if (!file.IsOpen()) {
        return false;
    }
    bool ok = WriteCsvLine(file, header);
    for (size_t i = 0; ok && i < count; ++i) {
        ok = WriteCsvLine(file, line(i));
    }
    // Close comes first so that its flush result counts. A failure leaves the partly written file
    // on disk; a count of 0 gives a file with just the header.
    return file.Close() && ok;
}

void ExportAssetsCsv(QWidget* owner, const std::vector<AssetRecord>& list, Dialogs& dialogs,
                     const Clock& clock) {
    ExportCsv(owner, dialogs, clock, {u"asset_export", AssetCsvHeader, list.size(), [&list](size_t i) {
                                          return AssetCsvLine(list[i]);
                                      }});
}

void ExportIncomesCsv(QWidget* owner, const std::vector<IncomeRecord>& list, Dialogs& dialogs,
                      const Clock& clock) {
    ExportCsv(owner, dialogs, clock, {u"income_export", IncomeCsvHeader, list.size(), [&list](size_t i) {
                                          return IncomeCsvLine(list[i]);
                                      }});
}

} // namespace kinvarlet
