#pragma once
// Asking the user for points on the command line, in the current UCS or in the world.

#include "platform/base/strings/CString.h"
#include "platform/db/data/ResBuf.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace cmnAcadDB {

// The input code; the point is meaningful only with RTNORM. No base point, no flags.
int GetPointUcs(AcGePoint3d& point, const CString& prompt);
int GetPointUcs(AcGePoint2d& point, const CString& prompt);
int GetPointWcs(AcGePoint3d& point, const CString& prompt);
int GetPointWcs(AcGePoint2d& point, const CString& prompt);

// World points with a rubber band from the base point. Keeps the caller's acedInitGet.
// The 3D form writes the point only with RTNORM; the 2D form sets (0, 0) otherwise.
int InputPoint(AcGePoint3d& point, const CString& prompt, const AcGePoint3d* basePoint);
int InputPoint(AcGePoint2d& point, const CString& prompt, const AcGePoint2d* basePoint);
// UCS points as given: true for a point (written) or Enter (left as it was).
bool InputPoint(const CString& prompt, ads_point point, const ads_point basePoint);
// 1 for a point, 2 for Enter, 0 otherwise.
int InputPointI(const CString& prompt, ads_point point, const ads_point basePoint);

// Hands the focus back from the drawing to a dialog: waits for a click, whatever it gives.
void getAnyPoint();

}  // namespace cmnAcadDB
