#pragma once
// Enumerations of a route segment.

#include <cstdint>

namespace wl::HeatingMainType {

// How the pipes are laid along a segment.
enum LAYING : std::int32_t {
    kChannelless = 0,
    kThroughChannel = 1,
    kNonThroughChannel = 2,
    kLowSupports = 3,
    kHighSupports = 4,
    kAlongWall = 5,
    kTrestle = 6,
    kNoLaying = 7,
};

// One of the two sides of a segment; the library only stores it.
enum Side : std::int32_t {
    kSide0 = 0,
    kSide1 = 1,
};

// How a profile meets a segment.
enum StartProfIdent : std::int32_t {
    kBeginsAtStart = 0,
    kBeginsAtEnd = 1,
    kContinues = 2,
};

}  // namespace wl::HeatingMainType
