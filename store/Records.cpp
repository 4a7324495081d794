#include "store/Records.h"

#include "store/Utf.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace kinvarlet {

void Memo::Assign(std::u16string_view text) {
    size_t n = text.size();
    // Stop at an embedded terminator, as a copy into a C buffer would.
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == 0) {
            n = i;
            break;
        }
    }
    if (n > MemoCapacity - 1) {
        n = MemoCapacity - 1;
        if (IsHighSurrogate(text[n - 1])) {
            --n;
        }
    }
    // The new block is made before the old one goes: the text may be this memo's own.
    Block* block = nullptr;
    if (n > 0) {
        void* memory = ::operator new(sizeof(Block) + n * sizeof(char16_t));
        block = new (memory) Block{{1}, static_cast<uint32_t>(n)};
        std::copy_n(text.data(), n, reinterpret_cast<char16_t*>(block + 1));
    }
    Release();
    block_ = block;
}

void Memo::Release() noexcept {
    Block* block = std::exchange(block_, nullptr);
    if (block && block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        ::operator delete(block);
    }
}

int32_t PackYmd(int32_t year, int32_t month, int32_t day) {
    const uint32_t y = static_cast<uint32_t>(year);
    const uint32_t m = static_cast<uint32_t>(month);
    const uint32_t d = static_cast<uint32_t>(day);
    return static_cast<int32_t>((y * 100u + m) * 100u + d);
}

void UnpackYmd(int32_t ymd, int32_t& year, int32_t& month, int32_t& day) {
    year = ymd / 10000;
    month = (ymd / 100) % 100;
    day = ymd % 100;
}

std::u16string FormatSlashDate(int32_t year, int32_t month, int32_t day) {
    char text[48]; // three 32-bit numbers always fit
    const int n = std::snprintf(text, sizeof text, "%04d/%02d/%02d", static_cast<int>(year), static_cast<int>(month),
                                static_cast<int>(day));
    return std::u16string(text, text + (n > 0 ? n : 0));
}

} // namespace kinvarlet
