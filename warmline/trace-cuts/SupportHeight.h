#pragma once
// The heights of sliding supports in a cross-section, which the plan's traces and profiles
// take for the level of the pipes above the support's base.

#include "bom/tracing/devices/DeviceKinds.h"

namespace wl {

class CTraceCutProject;

inline constexpr const wchar_t* kSupportPurpose = L"Опора";

// The height in millimetres by the catalogue drawing the support's GOST names; the default
// support height of the options for another drawing. Always true.
bool GetSupportHeight(const tracing::SupportInfo& support, double& height);
// Raised to the highest support of the project's nets; kept when no net has one.
bool GetProjectSupportHeight(const CTraceCutProject& project, double& height);

}  // namespace wl
