#include "store/AssetExportCsv.h"

#include "store/Utf.h"

#include <iconv.h>

#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

namespace kinvarlet {

namespace {

constexpr std::u16string_view HeaderLine = u"日付,総資産,メモ";

// No line the export writes comes near this: a date, an amount and 63 units of memo.
constexpr size_t LongestLine = 1024;

// Code page 932 to UTF-16, one whole line at a time.
class Cp932Decoder {
public:
    Cp932Decoder() : cd_(iconv_open("UTF-8", "CP932")) {}
    ~Cp932Decoder() {
        if (Valid()) {
            iconv_close(cd_);
        }
    }
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Nothing when the bytes are not code page 932 text.
    std::optional<std::u16string> Decode(std::string bytes) {
        std::string out(bytes.size() * 3, '\0'); // no character takes more than 3 bytes in UTF-8
        char* in = bytes.data();
        size_t inLeft = bytes.size();
        char* outPtr = out.data();
        size_t outLeft = out.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
            iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            return std::nullopt;
        }
        out.resize(out.size() - outLeft);
        return Utf8ToUtf16(out);
    }

private:
    iconv_t cd_;
};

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
            if (line.size() == LongestLine) {
                tooLong = true;
                line.clear();
                continue;
            }
            line += c;
        }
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
    const Wide limit = static_cast<Wide>(std::numeric_limits<Int>::max()) + (negative ? 1 : 0);
    Wide value = 0;
    for (const char16_t c : field) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const auto digit = static_cast<Wide>(c - u'0');
        if (value > (limit - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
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
    const auto date = TakeUntil(line, u',');
    const auto amountField = date ? TakeUntil(line, u',') : std::nullopt;
    if (!amountField) {
        return std::nullopt;
    }
    std::u16string_view dateText = *date;
    const auto yearField = TakeUntil(dateText, u'/');
    const auto monthField = yearField ? TakeUntil(dateText, u'/') : std::nullopt;
    if (!monthField) {
        return std::nullopt;
    }
    const auto year = ReadNumber<int32_t>(*yearField, false);
    const auto month = ReadNumber<int32_t>(*monthField, false);
    const auto day = ReadNumber<int32_t>(dateText, false);
    const auto amount = ReadNumber<int64_t>(*amountField, true);
    if (!year || !month || !day || !amount || *year <= 0 || *month < 1 || *month > 12 || *day < 1 ||
        *day > 31) {
        return std::nullopt;
    }
    std::u16string_view memo = line;
    if (memo.find(u',') != std::u16string_view::npos) {
        if (memo.size() < 2 || memo.front() != u'"' || memo.back() != u'"') {
            return std::nullopt;
        }
        memo = memo.substr(1, memo.size() - 2);
    }
    AssetRecord record;
    record.year = *year;
    record.month = *month;
    record.day = *day;
    record.amount = *amount;
    record.memo.Assign(memo);
    return record;
}

} // namespace

AssetExportReading ReadAssetExportCsv(const std::u16string& path, std::vector<AssetRecord>& list) {
    std::error_code ec;
    const std::filesystem::path file = ToFsPath(path);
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
    if (!decoder.Valid() || !lines.Next(bytes, tooLong) || tooLong || decoder.Decode(bytes) != HeaderLine) {
        return lines.Failed() ? AssetExportReading::Failed : AssetExportReading::NotAnExport;
    }
    while (lines.Next(bytes, tooLong)) {
        if (tooLong) {
            continue;
        }
        if (const auto text = decoder.Decode(bytes)) {
            if (const auto record = ReadSnapshot(*text)) {
                list.push_back(*record);
            }
        }
    }
    return lines.Failed() ? AssetExportReading::Failed : AssetExportReading::Read;
}

} // namespace kinvarlet
