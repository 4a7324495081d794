#include "store/LegacyCsv.h"

#include "store/Utf.h"

#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace kinvarlet {

namespace {

// Units per read, the line end included: a longer line arrives as several pieces.
constexpr size_t PieceCapacity = 511;

constexpr char16_t ReplacementCharacter = u'\uFFFD';

// Reads the file as a UTF-8 text stream would: a UTF-8 byte-order mark is skipped, a UTF-16LE one
// switches to UTF-16LE, CR LF reads as LF, and bytes that are not UTF-8 end the text.
class TextReader {
public:
    explicit TextReader(std::ifstream& in) : in_(in) {
        Fill(3);
        if (Available() >= 3 && bytes_.compare(pos_, 3, "\xEF\xBB\xBF") == 0) {
            pos_ += 3;
        } else if (Available() >= 2 && bytes_.compare(pos_, 2, "\xFF\xFE") == 0) {
            pos_ += 2;
            utf16_ = true;
        }
    }

    // The next piece of at most PieceCapacity units, ending at the first LF it holds. False at the
    // end of the text; a piece cut short by undecodable bytes is dropped with the rest.
    bool ReadPiece(std::u16string& piece) {
        piece.clear();
        while (piece.size() < PieceCapacity) {
            const std::optional<char16_t> unit = NextUnit();
            if (!unit) {
                if (failed_) {
                    piece.clear();
                    return false;
                }
                break;
            }
            if (IsHighSurrogate(*unit) && piece.size() + 1 == PieceCapacity) {
                // The pair would be split between two pieces, leaving half a character in each:
                // it starts the next piece instead.
                lookahead_ = unit;
                break;
            }
            piece += *unit;
            if (*unit == u'\n') {
                break;
            }
        }
        return !piece.empty();
    }

private:
    size_t Available() const { return bytes_.size() - pos_; }

    // Makes at least `count` bytes available unless the file ends first.
    void Fill(size_t count) {
        if (Available() >= count || eof_) {
            return;
        }
        bytes_.erase(0, pos_);
        pos_ = 0;
        char chunk[16384];
        while (bytes_.size() < count && !eof_) {
            in_.read(chunk, sizeof chunk);
            const std::streamsize got = in_.gcount();
            if (got > 0) {
                bytes_.append(chunk, static_cast<size_t>(got));
            }
            if (!in_) {
                eof_ = true;
                failed_ = in_.bad();
            }
        }
    }

    char16_t PeekUtf16Unit() const {
        const auto lo = static_cast<unsigned char>(bytes_[pos_]);
        const auto hi = static_cast<unsigned char>(bytes_[pos_ + 1]);
        return static_cast<char16_t>(lo | (hi << 8));
    }

    char16_t TakeUtf16Unit() {
        const char16_t unit = PeekUtf16Unit();
        pos_ += 2;
        return unit;
    }

    // One code unit of the text before line-end translation; nothing at the end or on an error.
    std::optional<char16_t> RawUnit() {
        if (pendingLow_) {
            return std::exchange(pendingLow_, std::nullopt);
        }
        if (utf16_) {
            Fill(2);
            if (Available() < 2) {
                return std::nullopt; // a stray last byte is no character
            }
            const char16_t unit = TakeUtf16Unit();
            // Only whole pairs are text: a lone half becomes U+FFFD, as it could not be stored.
            if (IsHighSurrogate(unit)) {
                Fill(2);
                if (Available() >= 2 && IsLowSurrogate(PeekUtf16Unit())) {
                    pendingLow_ = TakeUtf16Unit();
                    return unit;
                }
                return ReplacementCharacter;
            }
            return IsLowSurrogate(unit) ? ReplacementCharacter : unit;
        }
        Fill(4);
        if (Available() == 0) {
            return std::nullopt;
        }
        const Utf8Step step = DecodeUtf8(std::string_view(bytes_).substr(pos_));
        if (step.kind != Utf8Step::Kind::CodePoint) {
            failed_ = true;
            return std::nullopt;
        }
        pos_ += step.length;
        std::u16string units;
        AppendUtf16(units, step.codePoint);
        if (units.size() == 2) {
            pendingLow_ = units[1];
        }
        return units[0];
    }

    std::optional<char16_t> NextUnit() {
        if (failed_) {
            return std::nullopt;
        }
        std::optional<char16_t> unit = lookahead_ ? lookahead_ : RawUnit();
        lookahead_.reset();
        if (unit && *unit == u'\r') {
            lookahead_ = RawUnit();
            if (lookahead_ && *lookahead_ == u'\n') {
                lookahead_.reset();
                return u'\n';
            }
        }
        return unit;
    }

    std::ifstream& in_;
    std::string bytes_;
    size_t pos_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool utf16_ = false;
    std::optional<char16_t> pendingLow_; // the second half of a pair already decoded
    std::optional<char16_t> lookahead_;
};

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// A leading base-10 integer read the way the C library reads one from a wide string: blanks and
// a sign first, then digits up to the first other character; 0 without digits; clamped to the
// type's range on overflow.
template <typename Int> Int ReadInteger(std::u16string_view field) {
    size_t i = 0;
    while (i < field.size() && IsBlank(field[i])) {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == u'+' || field[i] == u'-')) {
        negative = field[i] == u'-';
        ++i;
    }
    using Wide = unsigned long long;
    const Wide limit = negative ? static_cast<Wide>(std::numeric_limits<Int>::max()) + 1
                                : static_cast<Wide>(std::numeric_limits<Int>::max());
    Wide value = 0;
    bool overflow = false;
    for (; i < field.size() && field[i] >= u'0' && field[i] <= u'9'; ++i) {
        const auto digit = static_cast<Wide>(field[i] - u'0');
        if (overflow || value > (limit - digit) / 10) {
            overflow = true;
            continue;
        }
        value = value * 10 + digit;
    }
    if (overflow) {
        return negative ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
    }
    if (negative) {
        // value <= |min|: negate in the unsigned domain to stay defined for min itself.
        return static_cast<Int>(0 - value);
    }
    return static_cast<Int>(value);
}

// One line (or piece of a line): appended to the list when its date is valid.
void ReadLine(std::u16string_view line, std::vector<AssetRecord>& list) {
    // The line is handled as a C string: it ends at its first zero unit.
    if (const size_t nul = line.find(u'\0'); nul != std::u16string_view::npos) {
        line = line.substr(0, nul);
    }
    while (!line.empty() && (line.back() == u'\n' || line.back() == u'\r')) {
        line.remove_suffix(1);
    }
    if (line.empty()) {
        return;
    }

    std::u16string_view fields[5];
    size_t count = 0;
    std::u16string_view rest = line;
    while (count < 4) {
        const size_t comma = rest.find(u',');
        if (comma == std::u16string_view::npos) {
            break;
        }
        fields[count++] = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    if (count < 3) {
        return;
    }
    const bool hasMemo = count == 4;
    fields[count] = rest;

    AssetRecord record;
    record.year = ReadInteger<int32_t>(fields[0]);
    record.month = ReadInteger<int32_t>(fields[1]);
    record.day = ReadInteger<int32_t>(fields[2]);
    record.amount = ReadInteger<int64_t>(fields[3]);
    if (hasMemo) {
        std::u16string_view memo = fields[4];
        if (!memo.empty() && memo.front() == u'"') {
            memo.remove_prefix(1);
            if (!memo.empty() && memo.back() == u'"') {
                memo.remove_suffix(1);
            }
        }
        record.memo.Assign(memo);
    }
    if (record.year > 0 && record.month >= 1 && record.month <= 12 && record.day >= 1 && record.day <= 31) {
        list.push_back(record);
    }
}

} // namespace

bool ImportLegacyCsv(const std::u16string& path, std::vector<AssetRecord>& list) {
    const std::filesystem::path file = ToFsPath(path);
    // Only a regular file: a folder opens on some systems but is no file to read, and a FIFO or
    // a device would block the start-up waiting for data that never come.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    TextReader reader(in);
    std::u16string piece;
    while (reader.ReadPiece(piece)) {
        ReadLine(piece, list);
    }
    return true;
}

} // namespace kinvarlet
