#pragma once
// Creating and removing one folder, with the last-error codes of Win32.

#include "platform/base/files/FileApi.h"

// ERROR_ALREADY_EXISTS when the entry is there (folder or file),
// ERROR_PATH_NOT_FOUND when its parent is missing. The security attributes
// are accepted and have no effect.
BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES security);
// ERROR_DIR_NOT_EMPTY for a folder with entries, ERROR_DIRECTORY for a file.
BOOL RemoveDirectoryW(LPCWSTR pathName);
