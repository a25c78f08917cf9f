#pragma once
// The enumerations of the geometry library.

#include <cstdint>

namespace kest::geometry {

struct KeGe {
    enum ErrorCondition : std::int32_t {
        kOk = 0,
        kThisZeroLength = 1,  // the object the operation is called on
        kArgZeroLength = 2,   // the first argument
    };

    // Where a point lies against a directed segment.
    enum KeGeClassifySide : std::int32_t {
        kLeft = 0,
        kRight = 1,
        kBeyond = 2,
        kBehind = 3,
        kBetween = 4,
        kAtStart = 5,
        kAtEnd = 6,
    };

    enum EntityId : std::int32_t {
        kEntity2d = 0,
        kEntity3d = 1,
        kPointEnt2d = 2,
        kPointOnCurve2d = 6,
        kCircArc2d = 10,
        kCircArc3d = 11,
        kCurve2d = 14,
        kCurve3d = 15,
        kLine2d = 18,
        kLine3d = 19,
        kLinearEnt3d = 21,
        kLineSeg2d = 22,
        kLineSeg3d = 23,
        kPlane = 25,
        kRay2d = 26,
        kRay3d = 27,
        kBoundBlock2d = 61,
        kBoundBlock3d = 62,
        kFourOrderCurve = 1000,
        kLinearEnt2dOther = 1001,  // tested for by segment-line intersections; no entity reports it
    };

    // How offset pieces of a curve would be joined; no curve of the library offsets.
    enum OffsetCrvExtType : std::int32_t {
        kFillet = 0,
        kChamfer = 1,
        kExtend = 2,
    };
};

}  // namespace kest::geometry
