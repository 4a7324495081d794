#pragma once

// What every fuzz target shares: the libFuzzer entry point's signature, a check that aborts (so
// both libFuzzer and the corpus replay report the input that broke an invariant), and a private
// scratch folder for targets that read files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace kinvarlet {

// Prints the broken invariant with its place, then aborts. Active in every build type.
[[noreturn]] void FuzzFail(const char* condition, const char* file, int line);

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : FuzzFail(#condition, __FILE__, __LINE__))

// A folder of this process's own under $TMPDIR (or /tmp), created on first use and removed when
// the process ends normally. Returns the full path of `name` inside it.
std::string ScratchPath(std::string_view name);

// Replaces the file's contents by the bytes; aborts when it cannot.
void WriteFileBytes(const std::string& path, std::string_view bytes);

// The file's bytes; aborts when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Removes the file (and SQLite's -journal and -wal beside it) when present.
void RemoveFileAndJournal(const std::string& path);

// Reads the input front to back; past the end every read gives zero.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint32_t U32();
    uint64_t U64();
    // At most maxBytes bytes (fewer at the end of the input).
    std::string_view Bytes(size_t maxBytes);
    // Everything not read yet.
    std::string_view Rest();

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

} // namespace kinvarlet
