#pragma once
// File version records. A module declares its version once, in one of its
// own sources, with
//
//     KEST_MODULE_VERSION(1, 4, 0, 12);
//
// and, when it names itself, with
//
//     KEST_MODULE_VERSION_STRINGS("Описание модуля.", "Name");
//
// and may add a special-build text (UTF-8):
//
//     KEST_MODULE_SPECIAL_BUILD("Сборка для испытаний");
//
// The records are kept in sections of their own in the module's file, where
// GetFileVersionInfoW finds them without loading the file, as Win32 finds a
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
// The root block "\" gives the fixed record; "\VarFileInfo\Translation" the one language
// and code page pair (two WORDs) of the string table; "\StringFileInfo\<pair as eight hex
// digits>\FileDescription" and "...\InternalName" the texts, their length in characters
// counting the terminator, and "...\SpecialBuild" the special-build text. Anything else, or a
// text the module does not declare, fails.
BOOL VerQueryValueW(const void* block, LPCWSTR subBlock, void** buffer, UINT* length);

inline constexpr WORD kVersionStringsLanguage = 0x0419;  // Russian
inline constexpr WORD kVersionStringsCodePage = 0x04B0;  // UTF-16

namespace platform {

struct ModuleVersionRecord {
    char tag[8];
    WORD parts[4];  // major, minor, build, revision
};

// UTF-8 texts, each ended by its terminator within the array.
struct ModuleVersionStrings {
    char tag[8];
    char fileDescription[256];
    char internalName[64];
};

inline constexpr int kSpecialBuildLimit = 248;  // bytes, the terminating zero included

struct ModuleSpecialBuildRecord {
    char tag[8];
    char text[kSpecialBuildLimit];
};

}  // namespace platform

#define KEST_MODULE_VERSION(major, minor, build, revision)                                       \
    [[gnu::used,                                                                                 \
      gnu::section(                                                                              \
          ".kest_version")]] constexpr ::platform::ModuleVersionRecord kestModuleVersionRecord { \
        {'K', 'E', 'S', 'T', 'V', 'E', 'R', '\0'}, { major, minor, build, revision }             \
    }

#define KEST_MODULE_VERSION_STRINGS(fileDescription, internalName)                                \
    [[gnu::used,                                                                                  \
      gnu::section(                                                                               \
          ".kest_verstr")]] constexpr ::platform::ModuleVersionStrings kestModuleVersionStrings { \
        {'K', 'E', 'S', 'T', 'S', 'T', 'R', '\0'}, fileDescription, internalName                  \
    }

#define KEST_MODULE_SPECIAL_BUILD(text)                                                    \
    [[gnu::used,                                                                           \
      gnu::section(".kest_special_build")]] constexpr ::platform::ModuleSpecialBuildRecord \
        kestModuleSpecialBuildRecord {                                                     \
        {'K', 'E', 'S', 'T', 'S', 'P', 'B', '\0'}, text                                    \
    }
