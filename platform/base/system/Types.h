#pragma once
// Win32 scalar types and text macros as the product's code spells them.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using HRESULT = std::int32_t;

using TCHAR = wchar_t;
using WCHAR = wchar_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPCTSTR = const wchar_t*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Text literals are wide: _T("x") is L"x".
#define KEST_WIDEN2(x) L##x
#define _T(x) KEST_WIDEN2(x)
#define _TEXT(x) KEST_WIDEN2(x)
#define TEXT(x) KEST_WIDEN2(x)

// Module handle: identifies a loaded module and its resources.
struct KestModuleRecord;
using HINSTANCE = KestModuleRecord*;
using HMODULE = KestModuleRecord*;

// Window handle: identifies a window of the session.
struct KestWindow;
using HWND = KestWindow*;
