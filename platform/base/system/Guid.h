#pragma once
// GUIDs as COM makes, writes and reads them: new ones from libuuid (random,
// version 4), the registry text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
// Result codes are those of platform/base/HResult.h.

#include "platform/base/system/Types.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using CLSID = GUID;
using IID = GUID;
using REFGUID = const GUID&;
using REFCLSID = const CLSID&;
using REFIID = const IID&;
using LPGUID = GUID*;
using LPCLSID = CLSID*;

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

inline constexpr GUID GUID_NULL{};
inline constexpr CLSID CLSID_NULL{};

bool operator==(const GUID& a, const GUID& b);
inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }

HRESULT CoCreateGuid(GUID* guid);
// Upper-case digits in braces, in a text the caller frees with CoTaskMemFree.
// E_OUTOFMEMORY (and a null text) when no memory is left.
HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text);
// The same text into the caller's buffer; the characters written with the
// terminator, or 0 when the buffer holds fewer than 39.
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int capacity);
// Reads the braced text form (digits in either case). CO_E_CLASSSTRING, with
// the null GUID, for any other text; a null text gives the null GUID.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);
