/*
 * Carries values across the border between the two libraries, with ToAcGe going to the kernel and
 * ToKest coming back. The argument's type selects the overload, so calling code reads the same for
 * points, vectors and matrices. Each function builds a new value from the components and keeps no
 * state; nothing is scaled, normalised or checked on the way.
 */
#pragma once
// Coordinates between the geometry library's values and the CAD kernel's, one by one.

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/core/Vector3d.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector2d.h"
#include "platform/ge/Vector3d.h"

namespace kest::cad {

inline AcGePoint3d ToAcGe(const geometry::CPoint3d& p) { return AcGePoint3d(p.x, p.y, p.z); }
inline AcGeVector3d ToAcGe(const geometry::CVector3d& v) { return AcGeVector3d(v.x, v.y, v.z); }
inline AcGePoint2d ToAcGe(const geometry::CPoint2d& p) { return AcGePoint2d(p.x, p.y); }
inline AcGeVector2d ToAcGe(const geometry::CVector2d& v) { return AcGeVector2d(v.x, v.y); }
// A plan point or vector at elevation 0.
inline AcGePoint3d ToAcGe3d(const geometry::CPoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
// Has a name of its own because ToAcGe already takes a CVector2d, and C++ cannot overload on the
// return type alone.
inline AcGeVector3d ToAcGe3d(const geometry::CVector2d& v) { return AcGeVector3d(v.x, v.y, 0.0); }

inline geometry::CPoint3d ToKest(const AcGePoint3d& p) { return geometry::CPoint3d(p.x, p.y, p.z); }
inline geometry::CVector3d ToKest(const AcGeVector3d& v) {
    return geometry::CVector3d(v.x, v.y, v.z);
}
inline geometry::CPoint2d ToKest(const AcGePoint2d& p) { return geometry::CPoint2d(p.x, p.y); }

// Both sides are indexed by row and then column, so nothing is transposed: element (0, 3) stays at
// (0, 3).
inline AcGeMatrix3d ToAcGe(const geometry::CMatrix3d& m) {
    AcGeMatrix3d result;
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column) result(row, column) = m(row, column);
    return result;
}

inline geometry::CMatrix3d ToKest(const AcGeMatrix3d& m) {
    geometry::CMatrix3d result;
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column) result(row, column) = m(row, column);
    return result;
}

}  // namespace kest::cad
