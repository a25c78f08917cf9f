#pragma once
// Reading the values of a dimension element's or a device's parameters: each reader leaves
// its output untouched and gives false when the key is missing.

#include <vector>

#include "warmline/trace-cuts/TraceCutTables.h"

namespace wl {

class TraceCutDevice;

bool ReadRealParam(double& value, const CString& key, const TextMap& parameters);
bool ReadTextParam(CString& value, const CString& key, const TextMap& parameters);
bool ReadIntParam(int& value, const CString& key, const TextMap& parameters);
// True only for "true".
bool ReadBoolParam(bool& value, const CString& key, const TextMap& parameters);

// The list's pipe ("Труба", "Труба") carries its own insulation ("si, мм").
bool DevicesPipeHasInsulation(const std::vector<TraceCutDevice>& devices);

}  // namespace wl
