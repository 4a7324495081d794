#pragma once

#include <string>

namespace kinvarlet {

// True when both paths name one existing file: the same file by identity (device and inode), so
// another spelling, a symbolic link or a hard link count as the same. False when either is missing.
bool SameFile(const std::u16string& a, const std::u16string& b);

} // namespace kinvarlet
