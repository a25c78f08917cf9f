#include "platform/gi/RecordedDraw.h"

namespace platform::gi {

Adesk::Boolean RecordedDraw::Geometry::circle(const AcGePoint3d& center, double radius,
                                              const AcGeVector3d& normal) const {
    if (radius <= 0.0 || normal.isZeroLength()) return Adesk::kFalse;
    primitives.push_back(
        {Primitive::kCircle, {center}, radius, normal, m_traits.color(), m_traits.fillType()});
    return Adesk::kTrue;
}

Adesk::Boolean RecordedDraw::Geometry::polygon(Adesk::UInt32 count,
                                               const AcGePoint3d* vertices) const {
    if (count < 3 || vertices == nullptr) return Adesk::kFalse;
    primitives.push_back({Primitive::kPolygon, std::vector<AcGePoint3d>(vertices, vertices + count),
                          0.0, AcGeVector3d::kZAxis, m_traits.color(), m_traits.fillType()});
    return Adesk::kTrue;
}

}  // namespace platform::gi
