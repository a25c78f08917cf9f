#pragma once
// Finding a module's resources by type and by name or integer id as Win32 finds them: RCDATA,
// custom types, bitmaps and the rest, over the resources the module embeds.

#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/system/Types.h"

using HRSRC = const platform::ResourceEntry*;
using HGLOBAL = const platform::ResourceEntry*;

// An integer id in the place of a resource name (its low 16 bits).
LPCWSTR MAKEINTRESOURCEW(UINT id);

extern const LPCWSTR RT_BITMAP;
extern const LPCWSTR RT_ICON;
extern const LPCWSTR RT_MENU;
extern const LPCWSTR RT_DIALOG;
extern const LPCWSTR RT_STRING;
extern const LPCWSTR RT_RCDATA;
extern const LPCWSTR RT_GROUP_ICON;
extern const LPCWSTR RT_VERSION;

// Null when the module has no such resource. A name "#12" stands for the id 12.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL loaded);

namespace platform {

// The type or name a Win32 call names: an integer resource, "#n", or a text.
ResourceId ResourceIdOf(LPCWSTR name);

}  // namespace platform
