/*
 * Gives typed access to an item's value through one lookup in its variant, which falls back to a
 * zero value when another type is held.
 */
#include "geometry/dump/GeometryRecord.h"

namespace kest::geometry {

// The zero is one static per type, so a reference to it stays valid; a reference to the held value
// must not outlive the item.
template <class T>
const T& CGeometryItem::valueOr() const {
    static const T zero{};
    const T* held = std::get_if<T>(&m_value);
    return held != nullptr ? *held : zero;
}

bool CGeometryItem::flag() const { return valueOr<bool>(); }

std::int32_t CGeometryItem::integer() const { return valueOr<std::int32_t>(); }

double CGeometryItem::real() const { return valueOr<double>(); }

const CPoint2d& CGeometryItem::point2d() const { return valueOr<CPoint2d>(); }

const CPoint3d& CGeometryItem::point3d() const { return valueOr<CPoint3d>(); }

const CVector2d& CGeometryItem::vector2d() const { return valueOr<CVector2d>(); }

const CVector3d& CGeometryItem::vector3d() const { return valueOr<CVector3d>(); }

}  // namespace kest::geometry
