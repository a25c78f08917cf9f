#pragma once
// Win32 file attributes. The read-only attribute of a file is its write
// permission; directory comes from the disk; hidden, system, archive (and
// read-only of a folder) have no POSIX form and are kept in an extended
// attribute of the entry, so they stay with it when it is renamed.

#include <string>

#include "platform/base/files/EntryStatus.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/system/FileTime.h"

inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel };

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};
using LPWIN32_FILE_ATTRIBUTE_DATA = WIN32_FILE_ATTRIBUTE_DATA*;

// INVALID_FILE_ATTRIBUTES, with the last error, when the entry cannot be read.
DWORD GetFileAttributesW(LPCWSTR fileName);
// Sets read-only, hidden, system and archive; other bits are ignored, as
// Win32 ignores those it cannot set. ERROR_NOT_SUPPORTED when the file
// system keeps no extended attributes and one of the kept bits is asked for.
BOOL SetFileAttributesW(LPCWSTR fileName, DWORD attributes);
BOOL GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS level, LPVOID information);

namespace platform {

// The attributes of the entry at `diskPath` whose status was read.
DWORD AttributesOf(const std::string& diskPath, const EntryStatus& status);
// The same for the entry `name` of the open folder `folderFd` at `folderPath` (ending in '/'),
// read relative to the folder: a listing reads many entries of one folder.
DWORD AttributesAt(int folderFd, const std::string& name, const std::string& folderPath,
                   const EntryStatus& status);

// Copies the kept attributes of one entry to another (0 or errno).
int CopyKeptAttributes(const std::string& fromDiskPath, const std::string& toDiskPath);

}  // namespace platform
