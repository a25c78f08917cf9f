#pragma once
// The device material file: for a device kind and a standard, the material START knows it
// by. Root "devices", a "device" per kind ("type"), a "gost" per standard ("name"), and in it
// a "material" whose "val" is the material.

#include <string>

#include "platform/base/strings/CString.h"

namespace wl {

// False when the file cannot be read or nothing matches; comparisons are exact.
bool FindMaterial(const CString& file, const CString& kind, const CString& standard,
                  std::wstring& material);

}  // namespace wl
