/*
 * Turns asset and income records into code page 932 CSV lines, and reads such files back. On the
 * way out a line builder makes UTF-16 text, WriteCsvLine encodes it, and CsvFile writes the bytes
 * and remembers failures. On the way in CrLfLines splits the bytes, the decoder turns a line into
 * UTF-16, and a callback receives it; for assets that callback takes date and amount off the front
 * and treats the rest as the memo. The quoting rule must stay the same on both sides.
 */
#include "store/CsvExport.h"

#include "store/Utf.h"

#include <fstream>
#include <limits>
#include <optional>

namespace kinvarlet {

std::u16string QuotedIfComma(std::u16string_view text) {
    if (text.find(u',') == std::u16string_view::npos) {
        return std::u16string(text);
    }
    return u'"' + std::u16string(text) + u'"';
}

// A field without a comma comes back as it stands, quotes included, because the writer adds quotes
// only for a comma. So "x" keeps its quotes, while ""a,b"" loses just the outer pair. The result
// is a view into the caller's text.
std::optional<std::u16string_view> UnquotedField(std::u16string_view field) {
    if (field.find(u',') == std::u16string_view::npos) {
        return field;
    }
    if (field.size() < 2 || field.front() != u'"' || field.back() != u'"') {
        return std::nullopt;
    }
    return field.substr(1, field.size() - 2);
}

std::u16string CsvDateAndAmount(int32_t year, int32_t month, int32_t day, int64_t amount) {
    return FormatSlashDate(year, month, day) + u',' + Utf8ToUtf16(std::to_string(amount)) + u',';
}

std::u16string AssetCsvLine(const AssetRecord& record) {
    return CsvDateAndAmount(record.year, record.month, record.day, record.amount) + QuotedIfComma(record.memo.View());
}

std::u16string IncomeCsvLine(const IncomeRecord& record) {
    return CsvDateAndAmount(record.year, record.month, record.day, record.amount) +
           std::u16string(CategoryName(record.category)) + u',' + QuotedIfComma(record.memo.View());
}

std::u16string DefaultExportName(std::u16string_view prefix, const LocalTime& now) {
    return std::u16string(prefix) + u"_" + FileTimeStamp(now) + u".csv";
}

CsvFile::CsvFile(const std::filesystem::path& path) {
    // Without a converter the file is not opened, so one already at path is not emptied for an
    // export that cannot be written.
    if (encoder_.Valid()) {
        file_ = std::fopen(path.c_str(), "wb");
    }
}

CsvFile::~CsvFile() {
    Close();
}

bool CsvFile::Write(std::string_view bytes) {
    if (!file_) {
        return false;
    }
    // A short write clears ok_ for good: later writes may go through, yet they and Close still
    // report false.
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
    // Close stands first so that it runs even after a failed line, and its own result counts as
    // well.
    return file.Close() && ok;
}

bool WriteAssetsCsv(const std::filesystem::path& path, const std::vector<AssetRecord>& list) {
    return WriteCsvFile(path, AssetCsvHeader, list.size(), [&list](size_t i) { return AssetCsvLine(list[i]); });
}

bool WriteIncomesCsv(const std::filesystem::path& path, const std::vector<IncomeRecord>& list) {
    return WriteCsvFile(path, IncomeCsvHeader, list.size(), [&list](size_t i) { return IncomeCsvLine(list[i]); });
}

namespace {

// No line the export writes comes near this: a date, an amount and 63 units of memo.
constexpr size_t LongestLine = 1024;

// Reads lines ending in CR LF (a bare LF belongs to a memo). A line longer than any the export
// writes is skipped whole, so memory stays bounded whatever the file holds.
class CrLfLines {
public:
    explicit CrLfLines(std::ifstream& in) : in_(in) {}

    // The next line without its CR LF; nothing at the end of the file. `tooLong` tells a line
    // that was skipped.
    bool Next(std::string& line, bool& tooLong) {
        line.clear();
        tooLong = false;
        bool any = false;
        char c;
        while (in_.get(c)) {
            any = true;
            // A CR is first stored like other bytes and is dropped only when LF follows it, so the
            // bytes a LF b CR LF make one line.
            const bool lineEnd = c == '\n' && previous_ == '\r';
            previous_ = c;
            if (lineEnd) {
                if (!tooLong) {
                    line.pop_back(); // the CR
                }
                return true;
            }
            if (tooLong) {
                continue;
            }
            // The stored bytes include the CR: 1023 bytes of text with their CR LF still pass,
            // 1024 do not. The rest of a longer line is read and dropped up to its CR LF, so the
            // next call starts at a new line.
            if (line.size() == LongestLine) {
                tooLong = true;
                line.clear();
                continue;
            }
            line += c;
        }
        // Last bytes without a CR LF still count as a line.
        return any;
    }

    bool Failed() const { return in_.bad(); }

private:
    std::ifstream& in_;
    char previous_ = '\0';
};

// A whole field of ASCII digits, with a minus sign where allowed, within the type's range.
template <typename Int> std::optional<Int> ReadNumber(std::u16string_view field, bool signAllowed) {
    bool negative = false;
    if (signAllowed && !field.empty() && field.front() == u'-') {
        negative = true;
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return std::nullopt;
    }
    using Wide = unsigned long long;
    // The negative range reaches one further: for int64_t the limit is 9223372036854775807, or
    // 9223372036854775808 after a minus sign.
    const Wide limit = static_cast<Wide>(std::numeric_limits<Int>::max()) + (negative ? 1 : 0);
    Wide value = 0;
    for (const char16_t c : field) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const auto digit = static_cast<Wide>(c - u'0');
        // Tested before multiplying, so value cannot pass limit. For int32_t with value 214748364,
        // digit 7 gives (2147483647 - 7) / 10 = 214748364 and is taken; digit 8 gives 214748363
        // and is refused.
        if (value > (limit - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    // Negated while still unsigned, because the magnitude of the smallest value does not fit the
    // signed type.
    return negative ? static_cast<Int>(0 - value) : static_cast<Int>(value);
}

// The part of text before the first `separator`, removed from text with the separator; nothing
// when there is none.
std::optional<std::u16string_view> TakeUntil(std::u16string_view& text, char16_t separator) {
    const size_t at = text.find(separator);
    if (at == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view head = text.substr(0, at);
    text.remove_prefix(at + 1);
    return head;
}

// One line "YYYY/MM/DD,amount,memo" as the export writes it: the memo is quoted exactly when it
// holds a comma, and nothing inside it is escaped.
std::optional<AssetRecord> ReadSnapshot(std::u16string_view line) {
    AssetRecord record;
    if (!TakeDateAndAmount(line, record)) {
        return std::nullopt;
    }
    const std::optional<std::u16string_view> memo = UnquotedField(line);
    if (!memo) {
        return std::nullopt;
    }
    record.memo.Assign(*memo);
    return record;
}

} // namespace

// Works on a copy of the view and assigns record and line only once all checks have passed, so a
// false result leaves both untouched. "2026/12/16,-500,x" gives 2026, 12, 16 and -500, and line
// becomes "x". The day is whatever follows the second slash, so a third slash makes it fail as a
// number.
bool TakeDateAndAmount(std::u16string_view& line, AssetRecord& record) {
    std::u16string_view rest = line;
    const auto date = TakeUntil(rest, u',');
    const auto amountField = date ? TakeUntil(rest, u',') : std::nullopt;
    if (!amountField) {
        return false;
    }
    std::u16string_view dateText = *date;
    const auto yearField = TakeUntil(dateText, u'/');
    const auto monthField = yearField ? TakeUntil(dateText, u'/') : std::nullopt;
    if (!monthField) {
        return false;
    }
    const auto year = ReadNumber<int32_t>(*yearField, false);
    const auto month = ReadNumber<int32_t>(*monthField, false);
    const auto day = ReadNumber<int32_t>(dateText, false);
    const auto amount = ReadNumber<int64_t>(*amountField, true);
    if (!year || !month || !day || !amount || *year <= 0 || *month < 1 || *month > 12 || *day < 1 ||
        *day > 31) {
        return false;
    }
    record.year = *year;
    record.month = *month;
    record.day = *day;
    record.amount = *amount;
    line = rest;
    return true;
}

std::optional<int64_t> ReadCsvInteger(std::u16string_view field) {
    return ReadNumber<int64_t>(field, true);
}

AssetExportReading ReadAssetExportCsv(const std::u16string& path, std::vector<AssetRecord>& list) {
    return ReadCsvExportLines(path, AssetCsvHeader, [&list](std::u16string_view line) {
        if (const auto record = ReadSnapshot(line)) {
            list.push_back(*record);
        }
    });
}

AssetExportReading ReadCsvExportLines(const std::u16string& path, std::u16string_view header,
                                      const std::function<void(std::u16string_view)>& line) {
    std::error_code ec;
    const std::filesystem::path file = ToFsPath(path);
    // Checked apart, since on some systems a directory opens as a stream and fails only when read.
    if (std::filesystem::is_directory(file, ec)) {
        return AssetExportReading::Failed;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return AssetExportReading::Failed;
    }
    Cp932Decoder decoder;
    CrLfLines lines(in);
    std::string bytes;
    bool tooLong = false;
    // An empty file or a first line that does not decode counts as a mismatch, as an empty
    // optional differs from any header.
    if (!decoder.Valid() || !lines.Next(bytes, tooLong) || tooLong || decoder.Decode(bytes) != header) {
        return lines.Failed() ? AssetExportReading::Failed : AssetExportReading::NotAnExport;
    }
    while (lines.Next(bytes, tooLong)) {
        if (tooLong) {
            continue;
        }
        if (const auto text = decoder.Decode(bytes)) {
            line(*text);
        }
    }
    // Next also returns false on a read error, so the stream is asked which it was. Lines passed
    // on before the error are not taken back.
    return lines.Failed() ? AssetExportReading::Failed : AssetExportReading::Read;
}

} // namespace kinvarlet
