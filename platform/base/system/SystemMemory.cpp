#include "platform/base/system/SystemMemory.h"

#include <cstdlib>

#include "platform/base/system/LastError.h"

HLOCAL LocalAlloc(UINT flags, std::size_t bytes) {
    // A zero-byte request still gets a block of its own, as Win32 gives one.
    const std::size_t size = bytes > 0 ? bytes : 1;
    HLOCAL block = (flags & LMEM_ZEROINIT) != 0 ? std::calloc(1, size) : std::malloc(size);
    if (block == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

HLOCAL LocalFree(HLOCAL block) {
    std::free(block);
    return nullptr;
}

void* CoTaskMemAlloc(std::size_t bytes) { return std::malloc(bytes > 0 ? bytes : 1); }

void CoTaskMemFree(void* block) { std::free(block); }
