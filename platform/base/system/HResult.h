/*
 * Holds result codes as signed numbers whose top bit marks failure, so that the sign alone tells
 * success from failure. The failure codes are written as unsigned hex and turned into that signed
 * form, and Win32 errors are packed into the same layout under their own facility number.
 */
#pragma once
// Result codes of the component-object interface with their documented values.

#include "platform/base/system/Types.h"

// Literals with the top bit set are too large for a signed 32-bit value, so they come in as DWORD;
// 0x80004005 turns negative here.
inline constexpr HRESULT MakeHResult(DWORD value) { return static_cast<HRESULT>(value); }

inline constexpr HRESULT S_OK = 0;
// Also a success: being positive it passes SUCCEEDED, and only a comparison with S_OK tells the
// two apart.
inline constexpr HRESULT S_FALSE = 1;

inline constexpr HRESULT E_UNEXPECTED = MakeHResult(0x8000FFFF);
inline constexpr HRESULT E_PENDING = MakeHResult(0x8000000A);
inline constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeHResult(0x80004003);
inline constexpr HRESULT E_ABORT = MakeHResult(0x80004004);
inline constexpr HRESULT E_FAIL = MakeHResult(0x80004005);
inline constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005);
inline constexpr HRESULT E_HANDLE = MakeHResult(0x80070006);
inline constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000E);
// The same value HRESULT_FROM_WIN32 gives for error 87: 0x57 | 0x70000 | 0x80000000.
inline constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057);

inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHResult(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeHResult(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHResult(0x80020006);
inline constexpr HRESULT DISP_E_BADVARTYPE = MakeHResult(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = MakeHResult(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = MakeHResult(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = MakeHResult(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHResult(0x8002000E);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHResult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHResult(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154);
inline constexpr HRESULT CO_E_NOTINITIALIZED = MakeHResult(0x800401F0);
inline constexpr HRESULT CO_E_CLASSSTRING = MakeHResult(0x800401F3);
inline constexpr HRESULT CO_E_DLLNOTFOUND = MakeHResult(0x800401F8);
inline constexpr HRESULT CO_E_ERRORINDLL = MakeHResult(0x800401F9);

inline constexpr DWORD FACILITY_WIN32 = 7;

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// A Win32 error code as a result code.
inline constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
    // 0 stays S_OK, and a value with the top bit set counts as a result code already and passes
    // unchanged. Other errors keep their low 16 bits: 5 becomes 0x80070005.
    return static_cast<LONG>(error) <= 0
               ? static_cast<HRESULT>(error)
               : MakeHResult((error & 0xFFFF) | (FACILITY_WIN32 << 16) | 0x80000000);
}
