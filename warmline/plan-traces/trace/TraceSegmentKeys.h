#pragma once
// The names under which a plan trace segment keeps its data in the drawing. Drawings written
// with them must read back, and the profile's trace stores the same fields under the same
// names, so each is one constant.

namespace wl::plan::segment_keys {

inline constexpr const wchar_t* kLaying = L"hm_layout";
inline constexpr const wchar_t* kSection = L"hm_sec";
// Integers 0/1; older drawings have none.
inline constexpr const wchar_t* kSectionDir = L"hm_sec-dir";
inline constexpr const wchar_t* kShowSection = L"hm_confirm";
inline constexpr const wchar_t* kDrainage = L"hm_isDrainage";
inline constexpr const wchar_t* kDrainageSide = L"hm_drainageSide";
inline constexpr const wchar_t* kSupportsOffset = L"hm_supsOffset";
inline constexpr const wchar_t* kSupportsStep = L"hm_supsStep";
inline constexpr const wchar_t* kWallSide = L"hm_wallSupsSide";
inline constexpr const wchar_t* kProfileMarks = L"hm_profIdent";
// The graphics part: the segment's ends.
inline constexpr const wchar_t* kStart = L"hm_pnt_start";
inline constexpr const wchar_t* kEnd = L"hm_pnt_end";

}  // namespace wl::plan::segment_keys
