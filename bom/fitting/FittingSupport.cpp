/*
 * Gives the fitting code an edge's drawing scale and names chosen devices; for example, 50 units
 * in plan over a plan length of 25 give scale 2.
 */
#include "bom/fitting/FittingSupport.h"

#include <cmath>

namespace tracing {

double EdgeScale(const CNetEdge& edge) {
    if (edge.GetPlanEdgeLen() < kFittingTolerance) return 0.0;
    const AcGePoint3d& start = edge.GetStartPoint();
    const AcGePoint3d& end = edge.GetEndPoint();
    return std::hypot(end.x - start.x, end.y - start.y) / edge.GetPlanEdgeLen();
}

void Identify(const CAbstructDevice& device, GDevice& record) {
    if (!device.GetKey(record.key)) device.GetInfoMap(record.params);
}

}  // namespace tracing
