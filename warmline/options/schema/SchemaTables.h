#pragma once
// The option groups of the main plug-in as data, each list in build order.

#include <span>
#include <vector>

#include "warmline/options/schema/OptionRow.h"

namespace wl::schema {

std::span<const OptionGroup> ProjectGroups();
std::span<const OptionGroup> PlanGroups();
std::span<const OptionGroup> ProfileGroups();
std::span<const OptionGroup> OutputGroups();

// Every group in build order.
const std::vector<OptionGroup>& AllGroups();

// The key of the group whose options are members of the profile drawing options record.
inline constexpr const wchar_t* kProfileRecordGroup = L"prof-graphics-opt";

}  // namespace wl::schema
