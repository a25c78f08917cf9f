#pragma once
// The companions a trace segment has drawn beside it, the channel outline and the drainage
// line: what the plan object pattern needs of each kind, and the entity options the kind's
// polyline gets.

#include "warmline/plan-traces/pattern/PlanKind.h"

class CEntOptItem;

namespace wl::plan {

struct CompanionKind {
    PlanKind plan;
    // The option group and key of the polyline's entity options.
    const wchar_t* optionGroup;
    const wchar_t* optionKey;
    // The outline of a channel is a ring; a drainage line is open.
    bool closed;
};

inline constexpr CompanionKind kCanalKind{
    {kinds::kCanal, 9, 7000, L"канал на плане"}, L"canal-opt", L"canal-wall-opt", true};
inline constexpr CompanionKind kDrainageKind{
    {kinds::kDrainage, 9, 7000, L"дренаж на плане"}, L"drainage-opt", L"drainage-opt", false};

const CEntOptItem& CompanionOptions(const CompanionKind& kind);

}  // namespace wl::plan
