#pragma once
// The names under which a profile trace keeps its data in the drawing: the keys of its
// parameter map and the applications through which its polyline links the entities drawn
// with it. Drawings written with them must read back, so each is one constant. The fields
// a plan trace segment also stores keep its names.

#include "warmline/plan-traces/trace/TraceSegmentKeys.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"

namespace wl::profile::trace_keys {

inline constexpr const wchar_t* kLaying = plan::segment_keys::kLaying;
inline constexpr const wchar_t* kSection = plan::segment_keys::kSection;
// Integers 0/1, as the plan stores them.
inline constexpr const wchar_t* kSectionDir = plan::segment_keys::kSectionDir;
inline constexpr const wchar_t* kDrainage = plan::segment_keys::kDrainage;
inline constexpr const wchar_t* kDrainageSide = plan::segment_keys::kDrainageSide;
inline constexpr const wchar_t* kWallSide = plan::segment_keys::kWallSide;
inline constexpr const wchar_t* kChannelHeight = L"hm_ChanalDepth";
inline constexpr const wchar_t* kProfileMarks = plan::segment_keys::kProfileMarks;
// Written for the readers of older drawings, never read.
inline constexpr const wchar_t* kMark = L"mark";
inline constexpr const wchar_t* kMarkText = L"Marking";
// The graphics part's placeholder: the geometry goes straight between segment and polyline.
inline constexpr const wchar_t* kGraphics = L"nafig";

// Links on the trace polyline, each the handle of one entity as text.
inline constexpr const wchar_t* kOrdinate = link_keys::kOrdinate;
inline constexpr const wchar_t* kLeftDepth = link_keys::kLeftDepth;
inline constexpr const wchar_t* kRightDepth = link_keys::kRightDepth;
inline constexpr const wchar_t* kUpLine = L"UP_LINE";
inline constexpr const wchar_t* kDownLine = L"DOWN_LINE";
// All depth notes of the trace, joined by the separator, none trailing.
inline constexpr const wchar_t* kDepthNote = L"DEPTH_NOTE";
inline constexpr const wchar_t* kDepthNoteSeparator = L";";
// On a depth note: its station as text, and the handle of its text.
inline constexpr const wchar_t* kNoteStation = link_keys::kOrdinate;
inline constexpr const wchar_t* kNoteText = link_keys::kDepthText;

}  // namespace wl::profile::trace_keys
