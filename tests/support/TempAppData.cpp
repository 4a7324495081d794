/*
 * Creates uniquely named folders under the system's temporary directory and deletes them again,
 * and swaps the APPDATA environment variable for the lifetime of an object. That variable belongs
 * to the whole process, so nested objects must end in the reverse order of their creation for the
 * right value to come back.
 */
#include "support/TempAppData.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace kinvarlet {

namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kinvarlet-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the pattern must be writable and holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    return pattern;
}

} // namespace

TempAppData::TempAppData() : root_(MakeTempFolder()) {
    if (const char* old = std::getenv("APPDATA")) {
        previous_ = old;
    }
    setenv("APPDATA", root_.c_str(), 1);
}

TempAppData::~TempAppData() {
    // An unset variable and an empty one are different states, so a variable that was not there
    // before is removed, not set to "".
    if (previous_) {
        setenv("APPDATA", previous_->c_str(), 1);
    } else {
        unsetenv("APPDATA");
    }
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

TempDir::TempDir() : path_(MakeTempFolder()) {}

TempDir::~TempDir() {
    std::error_code ec;
    // Entries cannot be deleted from a folder without write permission, so the owner's rights come
    // back first. The error code keeps both calls from throwing in a destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

} // namespace kinvarlet
