/*
 * Tells whether a point lies inside, outside or on the outline of a region. set copies the outline
 * with its normal and elevation, and the query then turns the point into that plane, tests its
 * distance from each piece and adds up the angles the pieces sweep round it.
 */
#include "platform/db/entities/Brep.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "platform/db/entities/Ocs.h"

using platform::db::PlanSegment;

namespace {

double Cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// The angle the segment sweeps as seen from the point, anticlockwise positive.
double SweptAngle(const PlanSegment& piece, const AcGePoint2d& point) {
    const AcGePoint2d a = piece.line().startPoint();
    const AcGePoint2d b = piece.line().endPoint();
    const AcGeVector2d toA = a - point;
    const AcGeVector2d toB = b - point;
    const double chord = std::atan2(Cross(toA, toB), toA.dotProduct(toB));
    if (!piece.isArc()) return chord;
    // Inside the cap between the chord and the arc the arc goes round the point.
    const AcGeCircArc2d& arc = piece.arc();
    const double side = Cross(b - a, point - a);
    const bool arcSide = arc.isClockWise() ? side > 0.0 : side < 0.0;
    if (!arcSide || point.distanceTo(arc.center()) >= arc.radius()) return chord;
    // For the upper half circle from (1,0) to (-1,0) seen from (0,0.5), the chord gives about
    // -2.21 and the arc 4.07.
    return chord + (arc.isClockWise() ? -2.0 : 2.0) * std::numbers::pi;
}

}  // namespace

AcBr::ErrorStatus AcBrBrep::set(const AcDbEntity& entity) {
    const auto* region = AcDbRegion::cast(&entity);
    if (region == nullptr || region->isNull()) return AcBr::eUnsuitableTopology;
    m_outline = region->outline();
    m_normal = region->normal();
    m_elevation = region->elevation();
    return AcBr::eOk;
}

AcBr::ErrorStatus AcBrBrep::getPointRelationToBrep(const AcGePoint3d& point,
                                                   AcBr::Relation& relation) const {
    if (m_outline.empty()) return AcBr::eUninitialisedObject;
    const AcGePoint3d ocs = platform::db::WcsToOcs(point, m_normal);
    const double magnitude = std::max(std::fabs(ocs.x), std::fabs(ocs.y));
    // The slack grows with the coordinates, as rounding does: at 1e12 its second term is about
    // 0.0036.
    const double slack = std::max(AcGeContext::gTol.equalPoint(), 16.0 * DBL_EPSILON * magnitude);
    if (std::fabs(ocs.z - m_elevation) > slack) {
        relation = AcBr::kOutside;
        return AcBr::eOk;
    }
    const AcGePoint2d plan(ocs.x, ocs.y);
    double winding = 0.0;
    for (const PlanSegment& piece : m_outline) {
        // Tested before the angle is added, since a point on the piece has no clear swept angle.
        if (piece.curve().distanceTo(plan) <= slack) {
            relation = AcBr::kBoundary;
            return AcBr::eOk;
        }
        winding += SweptAngle(piece, plan);
    }
    // The sum is near one turn, of either sign, inside and near zero outside, so half a turn
    // separates them.
    relation = std::fabs(winding) > std::numbers::pi ? AcBr::kInside : AcBr::kOutside;
    return AcBr::eOk;
}
