#pragma once
// Where a cross-section's pipes run in the plan: the axis of each net's pipe beside a point
// of the trace.

#include <map>

#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace wl {

class CTraceCutProject;

// For each net, the point `factor` drawing units per metre along the normalised `direction`
// from `point` by its pipe's x, raised from `baseLevel` by half the pipe's diameter (metres),
// under the net's marking (a later net of one marking wins). The support net is passed over.
// False at the first other net without a pipe; the points of the nets before it stay.
bool CalcPipeAxes(const AcGePoint3d& point, const AcGeVector3d& direction, double baseLevel,
                  double factor, const CTraceCutProject& project,
                  std::map<CString, AcGePoint3d>& axes);

}  // namespace wl
