/*
 * Builds a hatch over a loop in the plane z = 0, its options applied before the loop is appended.
 */
#include "warmline/profile-boreholes/HatchedLoop.h"

namespace wl::profile {

std::unique_ptr<AcDbHatch> HatchedLoop(const AcGePoint2dArray& loop, const CHatchOptItem& options) {
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->setNormal(AcGeVector3d::kZAxis);
    hatch->setElevation(0.0);
    hatch->setHatchStyle(AcDbHatch::kNormal);
    options.ApplyOptions(hatch.get());
    AcGeDoubleArray bulges;
    // One zero bulge per vertex makes each side straight.
    for (int i = 0; i < loop.length(); ++i) bulges.append(0.0);
    if (hatch->appendLoop(AcDbHatch::kExternal, loop, bulges) != Acad::eOk) return nullptr;
    return hatch;
}

}  // namespace wl::profile
