#pragma once
// Structured exceptions of the C run-time: a per-thread translator that turns
// hardware faults into C++ exceptions. Hardware faults arrive here as signals
// (SIGSEGV, SIGBUS, SIGFPE); while the faulting thread has a translator, the
// fault is described as the platform describes it and handed to the
// translator, which is expected to throw. Without one the signal takes its
// previous course. Code that faults under a translator must be built with
// -fnon-call-exceptions so that the throw can unwind out of the faulting frame.

#include "platform/base/system/Types.h"

using ULONG_PTR = std::uintptr_t;
using PVOID = void*;

inline constexpr DWORD EXCEPTION_MAXIMUM_PARAMETERS = 15;

struct EXCEPTION_RECORD {
    DWORD ExceptionCode = 0;
    DWORD ExceptionFlags = 0;
    EXCEPTION_RECORD* ExceptionRecord = nullptr;
    // The faulting instruction.
    PVOID ExceptionAddress = nullptr;
    DWORD NumberParameters = 0;
    ULONG_PTR ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS] = {};
};
using PEXCEPTION_RECORD = EXCEPTION_RECORD*;

struct EXCEPTION_POINTERS {
    EXCEPTION_RECORD* ExceptionRecord = nullptr;
    // The machine context of the fault (the signal's ucontext_t).
    PVOID ContextRecord = nullptr;
};
using PEXCEPTION_POINTERS = EXCEPTION_POINTERS*;

inline constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005;
inline constexpr DWORD EXCEPTION_ARRAY_BOUNDS_EXCEEDED = 0xC000008C;
inline constexpr DWORD EXCEPTION_FLT_DENORMAL_OPERAND = 0xC000008D;
inline constexpr DWORD EXCEPTION_FLT_DIVIDE_BY_ZERO = 0xC000008E;
inline constexpr DWORD EXCEPTION_FLT_INEXACT_RESULT = 0xC000008F;
inline constexpr DWORD EXCEPTION_FLT_INVALID_OPERATION = 0xC0000090;
inline constexpr DWORD EXCEPTION_FLT_OVERFLOW = 0xC0000091;
inline constexpr DWORD EXCEPTION_FLT_STACK_CHECK = 0xC0000092;
inline constexpr DWORD EXCEPTION_FLT_UNDERFLOW = 0xC0000093;
inline constexpr DWORD EXCEPTION_INT_DIVIDE_BY_ZERO = 0xC0000094;
inline constexpr DWORD EXCEPTION_INT_OVERFLOW = 0xC0000095;
inline constexpr DWORD STATUS_INVALID_CRUNTIME_PARAMETER = 0xC0000417;

// Kinds of access in ExceptionInformation[0] of an access violation; [1] holds
// the address that was accessed.
inline constexpr ULONG_PTR EXCEPTION_READ_FAULT = 0;
inline constexpr ULONG_PTR EXCEPTION_WRITE_FAULT = 1;

using _se_translator_function = void (*)(unsigned int code, EXCEPTION_POINTERS* pointers);

// Installs `translator` for the calling thread (nullptr removes it) and
// returns the one it replaces.
_se_translator_function _set_se_translator(_se_translator_function translator);
