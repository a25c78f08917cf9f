#pragma once
// The classes of topographic classifier codes: four fixed tables, filled into a map the
// caller owns. Codes match exactly, code unit by code unit: Latin a and Cyrillic а differ.

#include <map>

#include "platform/base/strings/CString.h"

namespace wl::plan {

using TopoClassifier = std::map<CString, CString>;

// The two heat-network classes the clearance rules are keyed by.
inline constexpr wchar_t kHeatNetworkClass[] = L"Тепловые сети";
inline constexpr wchar_t kHeatNetworkInChannelClass[] = L"Тепловые сети в канале";

// Utility lines, for the intersections.
void FillIntersectClassifier(TopoClassifier& classifier);
// Utility networks, buildings and roads, for the collision check.
void FillNetworkCollisionClassifier(TopoClassifier& classifier);
void FillBuildingCollisionClassifier(TopoClassifier& classifier);
void FillRoadCollisionClassifier(TopoClassifier& classifier);

// False, with the class untouched, for a code the table lacks.
bool FindTopoClass(const TopoClassifier& classifier, const CString& code, CString& topoClass);

}  // namespace wl::plan
