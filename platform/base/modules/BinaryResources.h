#pragma once
// Resources of a custom type that a module carries (files it can write out again), found
// by type and by name or integer id as Win32 finds them.

#include <string>
#include <vector>

#include "platform/base/modules/Resources.h"
#include "platform/base/system/Types.h"

struct KestBinaryResource;
using HRSRC = const KestBinaryResource*;
using HGLOBAL = const KestBinaryResource*;

// An integer id in the place of a resource name (its low 16 bits).
LPCWSTR MAKEINTRESOURCEW(UINT id);

// Null when the module has no such resource.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL loaded);

namespace platform {

// Gives the module a resource (replacing one of the same id and type).
void DefineBinaryResource(HMODULE module, UINT id, const std::wstring& type,
                          std::vector<unsigned char> bytes);

}  // namespace platform
