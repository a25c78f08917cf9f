#pragma once
// File version records. A module declares its version once, in one of its
// own sources, with
//
//     KEST_MODULE_VERSION(1, 4, 0, 12);
//
// and may add a special-build text (UTF-8), offered in the string block of
// language 0419 and code page 04b0:
//
//     KEST_MODULE_SPECIAL_BUILD("Сборка для испытаний");
//
// The record is kept in a section of its own in the module's file, where
// GetFileVersionInfoW finds it without loading the file, as Win32 finds a
// version resource.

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
// The root block "\" is the fixed record; "\StringFileInfo\041904b0\SpecialBuild"
// the special-build text (its length counts the terminating zero), when declared.
BOOL VerQueryValueW(const void* block, LPCWSTR subBlock, void** buffer, UINT* length);

namespace platform {

struct ModuleVersionRecord {
    char tag[8];
    WORD parts[4];  // major, minor, build, revision
};

inline constexpr int kSpecialBuildLimit = 248;  // bytes, the terminating zero included

struct ModuleSpecialBuildRecord {
    char tag[8];
    char text[kSpecialBuildLimit];
};

}  // namespace platform

#define KEST_MODULE_SPECIAL_BUILD(text)                                                    \
    [[gnu::used,                                                                           \
      gnu::section(".kest_special_build")]] constexpr ::platform::ModuleSpecialBuildRecord \
        kestModuleSpecialBuildRecord {                                                     \
        {'K', 'E', 'S', 'T', 'S', 'P', 'B', '\0'}, text                                    \
    }

#define KEST_MODULE_VERSION(major, minor, build, revision)                                       \
    [[gnu::used,                                                                                 \
      gnu::section(                                                                              \
          ".kest_version")]] constexpr ::platform::ModuleVersionRecord kestModuleVersionRecord { \
        {'K', 'E', 'S', 'T', 'V', 'E', 'R', '\0'}, { major, minor, build, revision }             \
    }
