#pragma once
// The plan shadow of a 3D arc: the curve its points draw on the XY plane (an elliptic arc,
// or a segment for an arc seen edge-on from above).

#include "platform/ge/CircArc3d.h"
#include "platform/ge/Point2d.h"

namespace kest::cad {

bool IsOnPlanProjection(const AcGeCircArc3d& arc, const AcGePoint2d& point,
                        const AcGeTol& tol = AcGeContext::gTol);
// The point of the shadow nearest to the plan point.
AcGePoint2d NearestOnPlanProjection(const AcGeCircArc3d& arc, const AcGePoint2d& point);
double PlanProjectionLength(const AcGeCircArc3d& arc);

}  // namespace kest::cad
