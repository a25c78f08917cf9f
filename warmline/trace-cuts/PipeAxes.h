#pragma once
// Where a cross-section's pipes run in the plan: the axis of each net's pipe beside a point
// of the trace.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace wl {

class CTraceCutProject;

// A pipe net's place in the cross-section, read once for many points of the trace.
struct PipeOffset {
    CString marking;
    double x = 0.0;      // across the trace, millimetres on the section
    double raise = 0.0;  // half the pipe's diameter, metres
};

// The pipe nets in their order, the support net passed over. False at the first other net
// without a pipe; the nets before it stay.
bool GetPipeOffsets(const CTraceCutProject& project, std::vector<PipeOffset>& offsets);

// The point `factor` drawing units per metre along the normalised `direction` from `point` by
// the pipe's x, raised from `baseLevel` by half the pipe's diameter.
AcGePoint3d PipeAxisAt(const AcGePoint3d& point, const AcGeVector3d& direction, double baseLevel,
                       double factor, const PipeOffset& pipe);
// The pipe's place beside the trace, `factor` drawing units per metre along a `unit` vector
// already normalised: worked out once for many points across one direction.
AcGeVector3d PipeOffsetAlong(const AcGeVector3d& unit, double factor, const PipeOffset& pipe);
// The pipe's axis at that offset from `point`, raised from `baseLevel` by half its diameter.
inline AcGePoint3d PipeAxisBeside(const AcGePoint3d& point, const AcGeVector3d& offset,
                                  double baseLevel, const PipeOffset& pipe) {
    AcGePoint3d axis = point + offset;
    axis.z = baseLevel + pipe.raise;
    return axis;
}

// Each pipe net's axis under its marking (a later net of one marking wins). False at the first
// other net without a pipe; the points of the nets before it stay.
bool CalcPipeAxes(const AcGePoint3d& point, const AcGeVector3d& direction, double baseLevel,
                  double factor, const CTraceCutProject& project,
                  std::map<CString, AcGePoint3d>& axes);

}  // namespace wl
