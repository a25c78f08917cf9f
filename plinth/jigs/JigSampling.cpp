/*
 * Takes one cursor sample for a jig and filters out repeated points.
 */
#include "plinth/jigs/JigSampling.h"

#include "platform/ge/Tol.h"

namespace cmnJigs {

AcEdJig::DragStatus SamplePoint(AcEdJig& jig, AcGePoint3d& point, AcGePoint3d& previous) {
    jig.setUserInputControls(kPointControls);
    const AcEdJig::DragStatus status = jig.acquirePoint(point);
    // A cancel goes out even when the point has not moved.
    if (status == AcEdJig::kCancel) return status;
    if (point.isEqualTo(previous, AcGeContext::gTol)) return AcEdJig::kNoChange;
    previous = point;
    return status;
}

}  // namespace cmnJigs
