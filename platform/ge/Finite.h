#pragma once
// Whether values are ones a drawing can hold: no coordinate infinite or not a number.

#include <cmath>

#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Scale.h"
#include "platform/ge/Vector3d.h"

namespace platform::ge {

inline bool IsFinite(double value) { return std::isfinite(value); }
inline bool IsFinite(const AcGePoint2d& p) { return IsFinite(p.x) && IsFinite(p.y); }
inline bool IsFinite(const AcGePoint3d& p) {
    return IsFinite(p.x) && IsFinite(p.y) && IsFinite(p.z);
}
inline bool IsFinite(const AcGeVector3d& v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}
inline bool IsFinite(const AcGeScale3d& s) {
    return IsFinite(s.sx) && IsFinite(s.sy) && IsFinite(s.sz);
}

}  // namespace platform::ge
