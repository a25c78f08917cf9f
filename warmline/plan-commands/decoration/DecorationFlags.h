#pragma once
// What one decoration run draws, bit by bit, and the dialog's box of each bit.

namespace wl::plan::decoration {

inline constexpr int kAngleNotes = 0x01;
inline constexpr int kSegmentEnds = 0x02;
inline constexpr int kCompensators = 0x04;
inline constexpr int kFixedSupports = 0x08;
inline constexpr int kSlidingSupports = 0x10;
inline constexpr int kDrops = 0x20;
inline constexpr int kEverything = 63;

}  // namespace wl::plan::decoration
