#pragma once
// Solids the tests build on: an upright cylinder from the disc region of its base circle.

#include <gtest/gtest.h>

#include <memory>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Region.h"
#include "platform/solids/Solid3d.h"

namespace solidtest {

inline std::unique_ptr<AcDbRegion> DiscRegion(const AcGePoint3d& center, double radius) {
    AcDbCircle circle(center, AcGeVector3d::kZAxis, radius);
    AcDbVoidPtrArray curves, regions;
    curves.append(&circle);
    EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    EXPECT_EQ(regions.length(), 1);
    return std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion*>(regions[0]));
}

// Standing on its base circle about `base`.
inline std::unique_ptr<AcDb3dSolid> Cylinder(const AcGePoint3d& base, double radius,
                                             double height) {
    auto solid = std::make_unique<AcDb3dSolid>();
    EXPECT_EQ(solid->extrude(DiscRegion(base, radius).get(), height), Acad::eOk);
    return solid;
}

}  // namespace solidtest
