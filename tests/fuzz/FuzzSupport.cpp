/*
 * Support code for fuzz targets: it stops the process on a broken invariant, moves raw bytes to
 * and from files in a scratch folder, and hands out one input piece by piece. File helpers report
 * failures through FUZZ_CHECK, so a disk error ends the run as a broken invariant does.
 * FuzzInput's reads share one position that moves forward.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kinvarlet {

void FuzzFail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::fflush(stderr);
    // Abort runs no static destructors, so the scratch folder and its files stay on disk after a
    // failure.
    std::abort();
}

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string; an empty
        // TMPDIR counts as unset.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kinvarlet-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            FuzzFail("mkdtemp of the scratch folder", __FILE__, __LINE__);
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace

std::string ScratchPath(std::string_view name) {
    static const ScratchFolder folder;
    return folder.path() + "/" + std::string(name);
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffer, so one check covers opening, writing and flushing.
    out.close();
    FUZZ_CHECK(out.good());
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    FUZZ_CHECK(in.good());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FUZZ_CHECK(!in.bad());
    return bytes;
}

void RemoveFileAndJournal(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(path + suffix, ignored);
    }
}

uint32_t FuzzInput::U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        // First byte highest: 01 02 gives 0x01020000 when the input ends there.
        v = v << 8 | Byte();
    }
    return v;
}

uint64_t FuzzInput::U64() {
    return static_cast<uint64_t>(U32()) << 32 | U32();
}

std::string_view FuzzInput::Bytes(size_t maxBytes) {
    // The inner min keeps the subtraction from wrapping. With size 10, position 7 and maxBytes 5,
    // n is 3.
    const size_t n = std::min(maxBytes, size_ - std::min(pos_, size_));
    const std::string_view bytes(reinterpret_cast<const char*>(data_) + pos_, n);
    pos_ += n;
    return bytes;
}

std::string_view FuzzInput::Rest() {
    return Bytes(size_);
}

} // namespace kinvarlet
