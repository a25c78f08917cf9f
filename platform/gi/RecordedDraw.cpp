/*
 * Turns each drawing call into a stored primitive. A call checks its arguments first and returns
 * kFalse, recording nothing, when they describe no drawable shape. Otherwise add() appends the
 * primitive with the current colour, and circle and text complete it through the reference they
 * get back.
 */
#include "platform/gi/RecordedDraw.h"

namespace platform::gi {

// The reference points into the vector and may dangle after the next add(), so finish with it
// before adding more.
Primitive& RecordedDraw::Geometry::add(Primitive::Kind kind, std::vector<AcGePoint3d> points,
                                       AcGiFillType fill) const {
    Primitive& made = primitives.emplace_back();
    made.kind = kind;
    made.points = std::move(points);
    made.normal = AcGeVector3d::kZAxis;
    made.color = m_traits.color();
    made.fill = fill;
    return made;
}

Adesk::Boolean RecordedDraw::Geometry::circle(const AcGePoint3d& center, double radius,
                                              const AcGeVector3d& normal) const {
    if (radius <= 0.0 || normal.isZeroLength()) return Adesk::kFalse;
    Primitive& made = add(Primitive::kCircle, {center}, m_traits.fillType());
    made.radius = radius;
    made.normal = normal;
    return Adesk::kTrue;
}

Adesk::Boolean RecordedDraw::Geometry::polygon(Adesk::UInt32 count,
                                               const AcGePoint3d* vertices) const {
    if (count < 3 || vertices == nullptr) return Adesk::kFalse;
    // The vertices are copied, so the caller's array need not outlive the call.
    add(Primitive::kPolygon, {vertices, vertices + count}, m_traits.fillType());
    return Adesk::kTrue;
}

Adesk::Boolean RecordedDraw::Geometry::polyline(Adesk::UInt32 count,
                                                const AcGePoint3d* vertices) const {
    if (count < 2 || vertices == nullptr) return Adesk::kFalse;
    // The fill trait is passed over here, since an open line encloses no area.
    add(Primitive::kPolyline, {vertices, vertices + count}, kAcGiFillNever);
    return Adesk::kTrue;
}

Adesk::Boolean RecordedDraw::Geometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                            const AcGeVector3d& direction, double height, double,
                                            double, const ACHAR* text) const {
    // The negated comparison also refuses a NaN height.
    if (text == nullptr || !(height > 0.0) || direction.isZeroLength()) return Adesk::kFalse;
    Primitive& made = add(Primitive::kText, {position}, kAcGiFillNever);
    made.normal = normal;
    made.text = text;
    made.direction = direction.normal();
    made.height = height;
    return Adesk::kTrue;
}

}  // namespace platform::gi
