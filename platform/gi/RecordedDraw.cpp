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

Adesk::Boolean RecordedDraw::Geometry::polyline(Adesk::UInt32 count,
                                                const AcGePoint3d* vertices) const {
    if (count < 2 || vertices == nullptr) return Adesk::kFalse;
    primitives.push_back({Primitive::kPolyline,
                          std::vector<AcGePoint3d>(vertices, vertices + count), 0.0,
                          AcGeVector3d::kZAxis, m_traits.color(), kAcGiFillNever});
    return Adesk::kTrue;
}

Adesk::Boolean RecordedDraw::Geometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                            const AcGeVector3d& direction, double height, double,
                                            double, const ACHAR* text) const {
    if (text == nullptr || !(height > 0.0) || direction.isZeroLength()) return Adesk::kFalse;
    primitives.push_back({Primitive::kText,
                          {position},
                          0.0,
                          normal,
                          m_traits.color(),
                          kAcGiFillNever,
                          text,
                          direction.normal(),
                          height});
    return Adesk::kTrue;
}

}  // namespace platform::gi
