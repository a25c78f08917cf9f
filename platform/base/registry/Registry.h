#pragma once
// The Win32 registry over the file-backed store: the hives HKEY_CURRENT_USER,
// HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT, keys that open, enumerate and
// delete as Win32 does, and typed values. Each call works on the stored hive,
// so two processes see each other's changes at once and never lose one.
// Calls return a Win32 error code and leave the thread's last error alone.
//
// The store's folder is $KEST_REGISTRY_DIR, else $XDG_CONFIG_HOME/kest/registry
// (~/.config/kest/registry); a hive is one text file there, replaced whole on
// every change. Strings are wchar_t units: a REG_SZ value of n characters and
// its terminating null takes (n + 1) * sizeof(wchar_t) bytes.

#include <cstdint>

#include "platform/base/files/FileApi.h"
#include "platform/base/system/FileTime.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/Types.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;
using LPBYTE = BYTE*;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000});
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_DWORD_LITTLE_ENDIAN = 4;
inline constexpr DWORD REG_DWORD_BIG_ENDIAN = 5;
inline constexpr DWORD REG_LINK = 6;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;
inline constexpr DWORD REG_QWORD_LITTLE_ENDIAN = 11;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_EXECUTE = 0x20019;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
inline constexpr REGSAM MAXIMUM_ALLOWED = 0x02000000;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0x0;
inline constexpr DWORD REG_OPTION_VOLATILE = 0x1;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// A missing key gives ERROR_FILE_NOT_FOUND and *result null. An empty or null
// sub-key opens the key itself again. Options are not examined.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);

// Opens the key, creating it and the keys on its path when missing.
// REG_OPTION_VOLATILE is accepted; such keys are stored like the others.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                        REGSAM access, const SECURITY_ATTRIBUTES* security, PHKEY result,
                        LPDWORD disposition);

// Closing a predefined key does nothing and succeeds.
LSTATUS RegCloseKey(HKEY key);

// A null or empty name is the key's default value. With no data buffer the
// size alone is answered; a buffer too small gives ERROR_MORE_DATA with the
// size needed and copies nothing.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);

// Sub-keys in order of their names, letter case ignored; ERROR_NO_MORE_ITEMS
// past the last. `nameLength` holds the buffer's size in characters and gets
// the name's length without its null. Keys have no class: a class buffer gets
// the empty text.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                      LPWSTR keyClass, LPDWORD classLength, PFILETIME lastWriteTime);
// Values in the order they were first set.
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength,
                      LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);

// Deletes a key without sub-keys (ERROR_ACCESS_DENIED when it has some). An
// empty sub-key names the open key itself; a hive's root is never deleted.
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);
