#pragma once

#include <cstdint>

namespace kinvarlet {

// Two's-complement arithmetic that wraps instead of being undefined. The figures that the program
// keeps in fixed-width fields (packed dates, 32-bit day-number terms, 64-bit sums of yen) are
// defined modulo 2^32 or 2^64, so absurd records give a deterministic result, never a trap.
namespace Wrapping {

constexpr int32_t Add32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t Sub32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t Mul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int64_t Add64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t Sub64(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// |v| without the overflow of -INT64_MIN.
constexpr uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

} // namespace Wrapping

} // namespace kinvarlet
