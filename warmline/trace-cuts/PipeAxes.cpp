#include "warmline/trace-cuts/PipeAxes.h"

#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

bool CalcPipeAxes(const AcGePoint3d& point, const AcGeVector3d& direction, double baseLevel,
                  double factor, const CTraceCutProject& project,
                  std::map<CString, AcGePoint3d>& axes) {
    const AcGeVector3d along = direction.normal();
    for (const TraceCutNetProp& net : project.GetNets()) {
        // The support net carries no pipe.
        if (!net.IsNotSupport()) continue;
        const TraceCutDevice* pipe = net.FindDevice(kPipePurpose, kPipePurpose);
        if (pipe == nullptr) return false;
        AcGePoint3d axis = point + along * (pipe->x / 1000 * factor);
        axis.z = baseLevel + net.GetPipeDiameter() / 1000 / 2;
        axes[net.GetMarking()] = axis;
    }
    return true;
}

}  // namespace wl
