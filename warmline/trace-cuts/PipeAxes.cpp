/*
 * Works out the plan position of each net's pipe from its place in the section. GetPipeOffsets
 * reads the nets once, and CalcPipeAxes turns each offset into a point; `factor` scales only the
 * sideways shift, while the raise is added to the level in metres.
 */
#include "warmline/trace-cuts/PipeAxes.h"

#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

// Appends to `offsets` without clearing it, so the caller passes an empty vector for a fresh
// reading.
bool GetPipeOffsets(const CTraceCutProject& project, std::vector<PipeOffset>& offsets) {
    for (const TraceCutNetProp& net : project.GetNets()) {
        // The support net carries no pipe.
        if (!net.IsNotSupport()) continue;
        const TraceCutDevice* pipe = net.FindDevice(kPipePurpose, kPipePurpose);
        if (pipe == nullptr) return false;
        // The diameter is in millimetres: 200 gives a raise of 0.1 m.
        offsets.push_back({net.GetMarking(), pipe->x, net.GetPipeDiameter() / 1000 / 2});
    }
    return true;
}

AcGePoint3d PipeAxisAt(const AcGePoint3d& point, const AcGeVector3d& direction, double baseLevel,
                       double factor, const PipeOffset& pipe) {
    return PipeAxisBeside(point, PipeOffsetAlong(direction.normal(), factor, pipe), baseLevel,
                          pipe);
}

AcGeVector3d PipeOffsetAlong(const AcGeVector3d& unit, double factor, const PipeOffset& pipe) {
    // Millimetres to metres, then to drawing units: x = -400 with a factor of 1000 gives -400
    // units, with a factor of 1 gives -0.4.
    return unit * (pipe.x / 1000 * factor);
}

bool CalcPipeAxes(const AcGePoint3d& point, const AcGeVector3d& direction, double baseLevel,
                  double factor, const CTraceCutProject& project,
                  std::map<CString, AcGePoint3d>& axes) {
    std::vector<PipeOffset> offsets;
    const bool complete = GetPipeOffsets(project, offsets);
    // Runs even when the reading stopped early; entries already in `axes` under other markings
    // stay.
    for (const PipeOffset& pipe : offsets)
        axes[pipe.marking] = PipeAxisAt(point, direction, baseLevel, factor, pipe);
    return complete;
}

}  // namespace wl
