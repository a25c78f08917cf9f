#pragma once
// Win32 CopyFileW. The copy takes the contents, the permission bits, the
// last-write time and the kept attributes (see FileAttributes.h); it is
// written under a temporary name beside the target and renamed over it, so a
// failed copy never leaves a half file.
//
// The source is read sharing reading and writing with others; a target in use
// by a handle that does not share writing gives ERROR_SHARING_VIOLATION, a
// read-only or folder target ERROR_ACCESS_DENIED, an existing target with
// `failIfExists` ERROR_FILE_EXISTS.

#include "platform/base/files/FileApi.h"

BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists);
