#pragma once
// Where the CAD program's geometry values meet the geometry library's: conversions, point
// equality within a fixed tolerance, the joining of two segments at their lines' crossing,
// and the text form of a point in dumps.

#include "geometry/core/Point2d.h"
#include "geometry/core/Vector2d.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector2d.h"

namespace wl {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

void ToGeomPoint(const AcGePoint2d& from, CPoint2d& to);
void ToAcGePoint(const CPoint2d& from, AcGePoint2d& to);
void ToGeomVector(const AcGeVector2d& from, CVector2d& to);
void ToAcGeVector(const CVector2d& from, AcGeVector2d& to);

// Every coordinate differs by less than 1e-6.
bool IsEqualPoint(const AcGePoint2d& a, const AcGePoint2d& b);
bool IsEqualPoint(const CPoint2d& a, const CPoint2d& b);
bool IsEqualPoint(const AcGePoint3d& a, const AcGePoint3d& b);

// Moves a2 and b2 to the crossing of the two lines, unless the lines are parallel or the
// crossing lies behind a second point by at least its segment's length (the segment would
// collapse or turn round). a1 and b1 never move. Always true.
bool ExtendToIntersection(CPoint2d& a1, CPoint2d& a2, CPoint2d& b1, CPoint2d& b2);

// "{x;y}" with six decimals.
CString FormatPoint(const CPoint2d& point);

}  // namespace wl
