#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kinvarlet {

// A temporary folder that "APPDATA" points at while the object lives; the previous value is put
// back and the folder removed afterwards.
class TempAppData {
public:
    TempAppData();
    ~TempAppData();
    TempAppData(const TempAppData&) = delete;
    TempAppData& operator=(const TempAppData&) = delete;

    // The temporary folder itself (what APPDATA holds).
    const std::filesystem::path& Root() const { return root_; }
    // The program's per-user folder inside it: Root()/Kinvarlet.
    std::filesystem::path UserFolder() const { return root_ / "Kinvarlet"; }

private:
    std::filesystem::path root_;
    std::optional<std::string> previous_;
};

// A fresh empty temporary folder, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace kinvarlet
