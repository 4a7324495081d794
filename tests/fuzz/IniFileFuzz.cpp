// config.ini reading and writing on arbitrary file contents, names and values. The input is the
// file's bytes, then three texts (section, key, value) each after a 0xFF byte. Invariants:
// - reading never fails on any file, and never gives more than IniValueCapacity units;
// - a write that succeeds makes the key read back as the value does after reading's own rules
//   (lone surrogates as U+FFFD, surrounding blanks and one pair of quotes dropped, cut to
//   IniValueCapacity units), and every other key of the file reads as it did before;
// - a write that fails leaves the file's bytes as they were and no temporary file behind.
#include "FuzzSupport.h"
#include "Utf8Reference.h"

#include "store/IniFile.h"
#include "store/Utf.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kinvarlet {

namespace {

struct Name {
    std::u16string section;
    std::u16string key;
};

bool IsIniBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

std::string_view TrimBytes(std::string_view s) {
    while (!s.empty() && IsIniBlank(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsIniBlank(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// Every section and key name the file shows, read line by line the plain way.
std::vector<Name> NamesInFile(std::string_view bytes) {
    std::vector<Name> names;
    std::u16string section;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        const std::string_view line = TrimBytes(bytes.substr(0, lf));
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos) {
            section = Utf8ToUtf16(TrimBytes(line.substr(1, line.find(']') - 1)));
        } else if (const size_t eq = line.find('='); eq != std::string_view::npos) {
            names.push_back({section, Utf8ToUtf16(TrimBytes(line.substr(0, eq)))});
        }
    }
    return names;
}

// Names match as the file's lines are matched: as UTF-8, ignoring ASCII case.
bool SameName(std::u16string_view a, std::u16string_view b) {
    const std::string x = Utf16ToUtf8(a);
    const std::string y = Utf16ToUtf8(b);
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (x.size() != y.size()) {
        return false;
    }
    for (size_t i = 0; i < x.size(); ++i) {
        if (fold(x[i]) != fold(y[i])) {
            return false;
        }
    }
    return true;
}

// What reading hands back for a value written as it is.
std::u16string ReadBack(std::u16string_view value) {
    std::u16string v = RepairedUtf16(value);
    while (!v.empty() && IsIniBlank(v.front())) {
        v.erase(0, 1);
    }
    while (!v.empty() && IsIniBlank(v.back())) {
        v.pop_back();
    }
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    if (v.size() > IniValueCapacity) {
        v.resize(IniValueCapacity);
    }
    return v;
}

// A text of the input: UTF-8, except that 0xFE 0xXX 0xYY stands for the unit 0xXXYY (so lone
// surrogates can be written).
std::u16string Text(std::string_view bytes) {
    std::u16string text;
    while (!bytes.empty()) {
        const size_t escape = bytes.find('\xFE');
        text += Utf8ToUtf16(bytes.substr(0, escape));
        if (escape == std::string_view::npos || escape + 2 >= bytes.size()) {
            break;
        }
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[escape + 1]) << 8 |
                                      static_cast<unsigned char>(bytes[escape + 2]));
        bytes.remove_prefix(escape + 3);
    }
    return text;
}

} // namespace

} // namespace kinvarlet

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kinvarlet;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[4];
    for (int i = 0; i < 3; ++i) {
        const size_t cut = input.find('\xFF');
        parts[i] = input.substr(0, cut);
        input.remove_prefix(cut == std::string_view::npos ? input.size() : cut + 1);
    }
    parts[3] = input;
    const std::string_view content = parts[0];
    const std::u16string section = Text(parts[1]);
    const std::u16string key = Text(parts[2]);
    const std::u16string value = Text(parts[3]);

    const std::string path = ScratchPath("config.ini");
    WriteFileBytes(path, content);
    const std::u16string file = Utf8ToUtf16(path);

    std::vector<Name> others = NamesInFile(content);
    others.push_back({section, u"DatabasePath"});
    others.push_back({u"Settings", key});
    std::vector<std::u16string> before;
    for (const Name& name : others) {
        before.push_back(ReadIniValue(file, name.section, name.key).text);
        FUZZ_CHECK(before.back().size() <= IniValueCapacity);
    }

    if (!WriteIniString(file, section, key, value)) {
        FUZZ_CHECK(ReadFileBytes(path) == content);
        FUZZ_CHECK(!std::filesystem::exists(path + ".tmp"));
        return 0;
    }
    FUZZ_CHECK(ReadIniValue(file, section, key).text == ReadBack(value));
    for (size_t i = 0; i < others.size(); ++i) {
        if (SameName(others[i].section, section) && SameName(others[i].key, key)) {
            continue;
        }
        FUZZ_CHECK(ReadIniValue(file, others[i].section, others[i].key).text == before[i]);
    }
    return 0;
}
