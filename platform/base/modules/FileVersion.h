#pragma once
// File version records: the version resource (VERSIONINFO) of a module's embedded resources,
// read from the module's file without loading it, as Win32 reads it.

#include "platform/base/system/LastError.h"
#include "platform/base/system/Types.h"

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;

inline constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>(value >> 16); }
inline constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }

// The size of the file's version block; 0 with ERROR_RESOURCE_TYPE_NOT_FOUND
// when it has no version record, or the error of reading it. `handle` gets 0.
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, DWORD* handle);
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD handle, DWORD length, void* data);
// The root block "\" gives the fixed record; "\VarFileInfo\Translation" the language and
// code page pairs (two WORDs each) of the string tables; "\StringFileInfo\<pair as eight hex
// digits>\<name>" the text of that name, its length in characters counting the terminator.
// Anything else, or a text the module does not declare, fails.
BOOL VerQueryValueW(const void* block, LPCWSTR subBlock, void** buffer, UINT* length);
