#pragma once
// Marks where a plan path crosses a reference segment (interpolated between its ends) or a
// reference triangle (on the plane through its corners). Every overload only appends to
// `out`. The point-list overloads empty `message` first and are true when it stays empty.

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace dtm {

// The mark of plan point q on the slope from the lower of a and b to the higher; a
// reference shorter than 1e-6 in plan sets the zero-length message.
double MarkOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint2d& q,
                     CString& message);

bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcArray<AcGePoint2d>& path, CString& message);
// A triangle without area in plan has no plane to give a mark: no point and the
// no-crossing message.
bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcGePoint3d& p3, const AcArray<AcGePoint2d>& path, CString& message);
// False only when the intersection itself fails; a zero-length reference is printed.
bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcDbPolyline& path, CString& message);
// False only when all three edge intersections fail.
bool CalcMark(AcArray<AcGePoint3d>& out, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcGePoint3d& p3, const AcDbPolyline& path, CString& message);

}  // namespace dtm
