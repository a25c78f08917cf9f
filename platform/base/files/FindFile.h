#pragma once
// Win32 directory search. A search takes its folder's entries that match the
// mask at its first call ("." and ".." first, as Win32 lists them, then the
// others in the order of their names) and hands them out one by one.

#include "platform/base/files/FileApi.h"
#include "platform/base/files/MaxPath.h"
#include "platform/base/system/FileTime.h"

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// `fileName` is a folder path, a separator and a mask (see Wildcards.h), or a
// bare mask for the current folder. INVALID_HANDLE_VALUE with
// ERROR_PATH_NOT_FOUND when the folder is missing, ERROR_FILE_NOT_FOUND when
// nothing matches.
HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData);
// FALSE with ERROR_NO_MORE_FILES after the last entry.
BOOL FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW findData);
BOOL FindClose(HANDLE search);
