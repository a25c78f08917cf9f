/*
 * Splits an arc or a segment in two at a point given in plan. The curve itself first lifts the
 * plan point to 3D, then a helper for its kind builds the parts on either side, leaving out a part
 * whose end coincides with the point. Ownership passes to the caller at the very end.
 */
#include "geometry/composite/imp/SplitCurveAtPoint.h"

#include <memory>

#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"

namespace kest::geometry {

namespace {

bool isAway(const CPoint3d& point, const CPoint3d& end) {
    return point.distanceTo(end) > CContext::gTol.equalPoint();
}

void splitArc(const CCircArc3d& arc, const CPoint3d& at, std::unique_ptr<CCurve3d>& before,
              std::unique_ptr<CCurve3d>& after) {
    const CVector3d radial = (at - arc.center()).normalize(CContext::gTol);
    // Measured from the arc's own reference vector about its normal, so it compares with the start
    // and end angles. An arc from 0 to 90 degrees split halfway yields 0 to 45 and 45 to 90.
    const double angle = arc.refVec().angleTo(radial, arc.normal());
    if (isAway(at, arc.start())) {
        before = std::make_unique<CCircArc3d>(arc.center(), arc.normal(), arc.refVec(),
                                              arc.radius(), arc.startAngle(), angle);
    }
    if (isAway(at, arc.finish())) {
        after = std::make_unique<CCircArc3d>(arc.center(), arc.normal(), arc.refVec(), arc.radius(),
                                             angle, arc.endAngle());
    }
}

void splitSegment(const CLineSegment3d& segment, const CPoint3d& at,
                  std::unique_ptr<CCurve3d>& before, std::unique_ptr<CCurve3d>& after) {
    if (isAway(at, segment.startPointRef())) {
        before = std::make_unique<CLineSegment3d>(segment.startPointRef(), at);
    }
    if (isAway(at, segment.endPointRef())) {
        after = std::make_unique<CLineSegment3d>(at, segment.endPointRef());
    }
}

}  // namespace

bool SplitCurveAtPoint(const CCurve3d& curve, const CPoint2d& point, CCurve3d*& before,
                       CCurve3d*& after) {
    std::unique_ptr<CCurve3d> first;
    std::unique_ptr<CCurve3d> second;
    switch (curve.type()) {
        case KeGe::kCircArc3d:
            // A cast to a reference throws std::bad_cast if the reported type and the real class
            // disagree.
            splitArc(dynamic_cast<const CCircArc3d&>(curve), curve.evalPoint(point), first, second);
            break;
        case KeGe::kLineSeg3d:
            splitSegment(dynamic_cast<const CLineSegment3d&>(curve), curve.evalPoint(point), first,
                         second);
            break;
        case KeGe::kFourOrderCurve:
            // True here does not mean that parts exist; callers have to look at the outputs.
            return true;
        default:
            return false;
    }
    // Handed over only once both are made, so that a failure leaks neither.
    if (first) before = first.release();
    // An output without a part keeps its old value, so callers need to set both to null beforehand
    // to tell.
    if (second) after = second.release();
    return true;
}

}  // namespace kest::geometry
