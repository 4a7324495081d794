/*
 * Asks the file system whether two UTF-16 paths reach one file.
 */
#include "store/FileIdentity.h"

#include "store/Utf.h"

#include <filesystem>
#include <system_error>

namespace kinvarlet {

bool SameFile(const std::u16string& a, const std::u16string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    // With ec passed, a failed lookup is reported there instead of thrown.
    std::error_code ec;
    const bool same = std::filesystem::equivalent(ToFsPath(a), ToFsPath(b), ec);
    return !ec && same;
}

} // namespace kinvarlet
