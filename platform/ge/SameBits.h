#pragma once
// Whether values are the very same bits, as the saved drawing would hold them: -0 and +0
// differ there, so neither a tolerance nor == tells whether a write would change the file.

#include <bit>
#include <cstdint>

#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace platform::ge {

inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
inline bool SameBits(const AcGePoint2d& a, const AcGePoint2d& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}
inline bool SameBits(const AcGePoint3d& a, const AcGePoint3d& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace platform::ge
