/*
 * Allocates each string as one block, a byte count followed by the characters and a NUL, and hands
 * out the address of the characters. Freeing and measuring step back over the count, so they work
 * only on pointers that came from these allocators.
 */
#include "platform/com/Bstr.h"

#include <atomic>
#include <cstring>
#include <cwchar>
#include <new>

namespace {

std::atomic<long> g_liveStrings{0};

// The length in bytes sits just before the text, as the string's readers expect.
struct Prefix {
    UINT bytes;
};

Prefix* PrefixOf(BSTR text) { return reinterpret_cast<Prefix*>(text) - 1; }

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) return nullptr;
    // Measures up to the first NUL; text with embedded NULs has to go through SysAllocStringLen.
    return SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text)));
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    void* block =
        ::operator new(sizeof(Prefix) + (std::size_t{length} + 1) * sizeof(OLECHAR), std::nothrow);
    if (block == nullptr) return nullptr;
    auto* prefix = static_cast<Prefix*>(block);
    // Counts bytes without the terminator: with a four-byte OLECHAR, three characters store 12,
    // and SysStringLen divides back to 3.
    prefix->bytes = length * static_cast<UINT>(sizeof(OLECHAR));
    auto* chars = reinterpret_cast<OLECHAR*>(prefix + 1);
    if (text != nullptr)
        std::memcpy(chars, text, length * sizeof(OLECHAR));
    else
        std::memset(chars, 0, length * sizeof(OLECHAR));
    chars[length] = L'\0';
    ++g_liveStrings;
    return chars;
}

void SysFreeString(BSTR text) {
    if (text == nullptr) return;
    --g_liveStrings;
    ::operator delete(PrefixOf(text));
}

UINT SysStringLen(BSTR text) {
    return text != nullptr ? PrefixOf(text)->bytes / static_cast<UINT>(sizeof(OLECHAR)) : 0;
}

namespace platform::com {

long LiveStringCount() { return g_liveStrings.load(); }

}  // namespace platform::com
