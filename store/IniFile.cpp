#include "store/IniFile.h"

#include "store/Utf.h"

#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

namespace kinvarlet {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

struct IniText {
    bool bom = false;
    std::string lineEnd = "\n";
    std::vector<std::string> lines; // without their line ends
};

// Plain C files, not C++ streams: a stream's first use sets up the standard library's locales,
// half a megabyte of its pages for a file of a few lines read at every start.
bool ReadAll(const std::filesystem::path& path, std::string& bytes) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    bytes.clear();
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.append(buffer, got);
    }
    const bool ok = std::ferror(in) == 0;
    std::fclose(in);
    return ok;
}

bool WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose writes what is still buffered: a full disk often shows only there.
    const bool closed = std::fclose(out) == 0;
    return wrote && closed;
}

IniText Parse(std::string_view bytes) {
    IniText text;
    if (bytes.substr(0, Bom.size()) == Bom) {
        text.bom = true;
        bytes.remove_prefix(Bom.size());
    }
    bool endSeen = false;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) {
            line.remove_suffix(1);
        }
        if (!endSeen && lf != std::string_view::npos) {
            // Keep the file's own line ends when it is rewritten.
            text.lineEnd = crlf ? "\r\n" : "\n";
            endSeen = true;
        }
        text.lines.emplace_back(line);
        if (lf == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(lf + 1);
    }
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// UTF-8 bytes at or above 0x80 are never folded, so this is safe on whole UTF-8 names.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The name of a "[name]" line, or nothing when the line is not a section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// Splits a "key=value" line; nothing for lines of another kind.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
    if (IsComment(line)) {
        return std::nullopt;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return std::make_pair(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
}

struct Location {
    std::optional<size_t> section; // the line of the section header
    std::optional<size_t> key;     // the line of the key inside it
    size_t insertAt = 0;           // where a missing key goes: after the section's last entry
};

Location Find(const IniText& text, std::string_view section, std::string_view key) {
    Location where;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const auto name = SectionName(text.lines[i]);
        if (!where.section) {
            if (name && EqualIgnoringCase(*name, section)) {
                where.section = i;
                where.insertAt = i + 1;
            }
            continue;
        }
        if (name) {
            break; // the next section starts
        }
        if (Trim(text.lines[i]).empty()) {
            continue;
        }
        where.insertAt = i + 1;
        const auto kv = KeyValue(text.lines[i]);
        if (kv && EqualIgnoringCase(kv->first, key)) {
            where.key = i;
            break;
        }
    }
    return where;
}

bool HasLineBreak(std::u16string_view s) {
    return s.find_first_of(u"\r\n") != std::u16string_view::npos;
}

// Whether a name written into its line reads back as itself: reading trims blanks, takes the key
// up to the first "=", the section up to the first "]", and a line starting with "[" (which may
// end on the value's "]"), ";" or "#" for a section or a comment. Such a key would turn its line
// into another one, and could hide or change the keys that follow it.
bool ReadsBackAsItself(std::string_view name, bool isKey) {
    if (Trim(name).size() != name.size()) {
        return false;
    }
    if (!isKey) {
        return name.find(']') == std::string_view::npos;
    }
    return name.find('=') == std::string_view::npos &&
           (name.empty() || (name.front() != '[' && name.front() != ';' && name.front() != '#'));
}

} // namespace

IniValue ReadIniValue(const std::u16string& file, std::u16string_view section, std::u16string_view key) {
    std::string bytes;
    if (!ReadAll(ToFsPath(file), bytes)) {
        return {};
    }
    const IniText text = Parse(bytes);
    const Location where = Find(text, Utf16ToUtf8(section), Utf16ToUtf8(key));
    if (!where.key) {
        return {};
    }
    std::string_view value = KeyValue(text.lines[*where.key])->second;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    IniValue result{Utf8ToUtf16(value), false};
    if (result.text.size() > IniValueCapacity) {
        result.text.resize(IniValueCapacity);
        result.cut = true;
    }
    return result;
}

bool ReadsBackWhole(std::u16string_view value) {
    if (value.size() > IniValueCapacity || HasLineBreak(value)) {
        return false;
    }
    if (value.empty()) {
        return true;
    }
    const auto dropped = [](char16_t c) {
        return c < 0x80 && (IsBlank(static_cast<char>(c)) || c == u'"' || c == u'\'');
    };
    return !dropped(value.front()) && !dropped(value.back());
}

bool WriteIniString(const std::u16string& file, std::u16string_view section, std::u16string_view key,
                    std::u16string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        return false;
    }
    const std::string sectionUtf8 = Utf16ToUtf8(section);
    const std::string keyUtf8 = Utf16ToUtf8(key);
    if (!ReadsBackAsItself(sectionUtf8, false) || !ReadsBackAsItself(keyUtf8, true)) {
        return false;
    }
    const std::filesystem::path path = ToFsPath(file);
    std::string bytes;
    IniText text;
    std::error_code existsError;
    if (std::filesystem::exists(path, existsError)) {
        // A file that is there but cannot be read is never replaced by one holding only our key.
        if (!ReadAll(path, bytes)) {
            return false;
        }
        text = Parse(bytes);
    } else if (existsError) {
        return false;
    }
    const std::string entry = keyUtf8 + "=" + Utf16ToUtf8(value);
    const Location where = Find(text, sectionUtf8, keyUtf8);
    if (where.key) {
        text.lines[*where.key] = entry;
    } else if (where.section) {
        text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(where.insertAt), entry);
    } else {
        if (!text.lines.empty() && !Trim(text.lines.back()).empty()) {
            text.lines.emplace_back();
        }
        text.lines.push_back("[" + sectionUtf8 + "]");
        text.lines.push_back(entry);
    }

    std::string out = text.bom ? std::string(Bom) : std::string();
    for (const std::string& line : text.lines) {
        out += line;
        out += text.lineEnd;
    }

    std::filesystem::path temp = path;
    temp += ".tmp";
    if (!WriteAll(temp, out)) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    std::error_code ec;
    // config.ini names where the data live, in the user's private folder: it is private too.
    std::filesystem::permissions(temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

} // namespace kinvarlet
