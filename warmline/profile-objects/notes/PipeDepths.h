#pragma once
// The depth of the pipes under the ground just left and just right of a station (0.01 m to
// either side), the deepest where traces overlap. A side no trace covers keeps the value it
// came with; callers start from kNoPipe.

#include <limits>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"

class CKestObject;

namespace wl::profile {

inline constexpr double kNoPipe = std::numeric_limits<double>::lowest();

// Vertical traces are left out.
void PipeDepthsAt(const std::vector<CHeatMainSegment>& traces, double station, double groundMark,
                  double& leftDepth, double& rightDepth);
// The profile's traces and its ground line at the position's station; false without either.
bool GetPipeDepthsAt(CKestObject* profile, const kest::geometry::CPoint2d& position,
                     double& leftDepth, double& rightDepth);

}  // namespace wl::profile
