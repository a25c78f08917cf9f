#pragma once
// The allocators through which Win32 and COM hand out memory that the caller
// frees: local memory (LocalFree) and the task allocator (CoTaskMemFree).

#include <cstddef>

#include "platform/base/system/Types.h"

using HLOCAL = void*;

inline constexpr UINT LMEM_FIXED = 0x0000;
inline constexpr UINT LMEM_ZEROINIT = 0x0040;
inline constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;

// Fixed blocks only; null when the memory is exhausted.
HLOCAL LocalAlloc(UINT flags, std::size_t bytes);
// Null on success, as Win32 answers; a null block is accepted.
HLOCAL LocalFree(HLOCAL block);

void* CoTaskMemAlloc(std::size_t bytes);
void CoTaskMemFree(void* block);
