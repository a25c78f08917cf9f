/*
 * Holds the centre, axes, radius and angles of an arc in a CImpCircArc3d and reaches them through
 * arc(). The setters write those fields directly, normalising the two axes on the way in, and the
 * start, middle and end points are worked out from them by the implementation. Building an arc
 * from three points and cutting it with a line are left to the CAD hook, which may be null, so
 * both paths test it first. The constructors that take arguments for a new arc delegate to the
 * default one, which installs the implementation that arc() casts to.
 */
#include "geometry/curves/CircArc3d.h"

#include <cmath>
#include <vector>

#include "geometry/core/CadInterface.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpCircArc3d.h"

namespace kest::geometry {

namespace {

// The initialiser does the work: it registers the copier for kCircArc3d during static
// initialisation, and nothing here reads the variable afterwards.
[[maybe_unused]] const bool registered =
    registerEntity3dCopier(KeGe::kCircArc3d, copyEntity3d<CCircArc3d>);

CVector3d unit(const CVector3d& v) { return CVector3d(v).normalize(CContext::gTol); }

// Fills the arc's fields through the CAD hook; false, with nothing changed, without one.
bool arcThrough(CImpCircArc3d& arc, const CPoint3d& start, const CPoint3d& onArc,
                const CPoint3d& end) {
    ICadInterface* cad = GetCADInterface();
    if (cad == nullptr) return false;
    // The hook writes straight into the arc's fields, so its normal and refVec do not pass through
    // unit().
    cad->ArcBy3Points(start, onArc, end, &arc.centre, &arc.normal, &arc.refVec, &arc.radius,
                      &arc.startAngle, &arc.endAngle);
    return true;
}

}  // namespace

CCircArc3d::CCircArc3d() : CCurve3d(new CImpCircArc3d()) {}

CCircArc3d::CCircArc3d(const CPoint3d& centre, const CVector3d& normal, const CVector3d& refVec,
                       double radius, double startAngle, double endAngle)
    : CCircArc3d() {
    set(centre, normal, refVec, radius, startAngle, endAngle);
}

CCircArc3d::CCircArc3d(const CPoint3d& start, const CPoint3d& onArc, const CPoint3d& end)
    : CCircArc3d() {
    CImpCircArc3d& fields = arc();
    // The default constructor has just made a unit circle; clearing it keeps that circle from
    // being taken for the result when there is no hook.
    fields.centre = CPoint3d::kOrigin;
    fields.normal = fields.refVec = CVector3d::kIdentity;
    fields.radius = fields.startAngle = fields.endAngle = 0.0;
    arcThrough(fields, start, onArc, end);
}

CCircArc3d::CCircArc3d(const CCircArc3d& other) = default;

CCircArc3d& CCircArc3d::operator=(const CCircArc3d& other) {
    if (this != &other) arc().assignArc(other.arc());
    return *this;
}

CImpCircArc3d& CCircArc3d::arc() { return static_cast<CImpCircArc3d&>(imp()); }

const CImpCircArc3d& CCircArc3d::arc() const { return static_cast<const CImpCircArc3d&>(imp()); }

CCircArc3d& CCircArc3d::set(const CPoint3d& centre, const CVector3d& normal,
                            const CVector3d& refVec, double radius, double startAngle,
                            double endAngle) {
    setCenter(centre);
    setAxes(normal, refVec);
    setRadius(radius);
    return setAngles(startAngle, endAngle);
}

CCircArc3d& CCircArc3d::set(const CPoint3d& start, const CPoint3d& onArc, const CPoint3d& end) {
    arcThrough(arc(), start, onArc, end);
    return *this;
}

CCircArc3d& CCircArc3d::setCenter(const CPoint3d& centre) {
    arc().centre = centre;
    return *this;
}

CCircArc3d& CCircArc3d::setAxes(const CVector3d& normal, const CVector3d& refVec) {
    // Each axis is normalised by itself and the pair is not made perpendicular, so the caller must
    // pass perpendicular vectors for the arc to lie in the plane of centre and normal.
    arc().normal = unit(normal);
    arc().refVec = unit(refVec);
    return *this;
}

CCircArc3d& CCircArc3d::setRadius(double radius) {
    arc().radius = radius;
    return *this;
}

CCircArc3d& CCircArc3d::setAngles(double startAngle, double endAngle) {
    // The angles are stored as given, neither wrapped nor sorted, so the start may exceed the end.
    arc().startAngle = startAngle;
    arc().endAngle = endAngle;
    return *this;
}

CPoint3d CCircArc3d::center() const { return arc().centre; }

CVector3d CCircArc3d::normal() const { return arc().normal; }

CVector3d CCircArc3d::refVec() const { return arc().refVec; }

double CCircArc3d::radius() const { return arc().radius; }

double CCircArc3d::startAngle() const { return arc().startAngle; }

double CCircArc3d::endAngle() const { return arc().endAngle; }

// The direction of travel is lost: 1.0 to 4.0 and 4.0 to 1.0 both give 3.0.
double CCircArc3d::totalAngle() const { return std::fabs(arc().endAngle - arc().startAngle); }

CPoint3d CCircArc3d::start() const { return arc().startPoint(); }

CPoint3d CCircArc3d::middle() const { return arc().middlePoint(); }

CPoint3d CCircArc3d::finish() const { return arc().endPoint(); }

void CCircArc3d::getPlane(CPlane& plane) const { plane.set(arc().centre, arc().normal); }

bool CCircArc3d::isInside(const CPoint3d& point, const CTol& tol) const {
    const double distance = point.distanceTo(arc().centre);
    const double gap = distance - arc().radius;
    // With radius 10 and equalPoint() 0.001, a distance of 10.0005 passes by the second test and
    // 10.002 fails both. A point exactly at the radius needs a tolerance above 0 to count.
    return distance < arc().radius || (gap < tol.equalPoint() && gap > -tol.equalPoint());
}

bool CCircArc3d::intersectWith(const CLinearEnt3d& line, int& count, CPoint3d& first,
                               CPoint3d& second, const CTol&) const {
    ICadInterface* cad = GetCADInterface();
    if (cad == nullptr) return false;
    const CLineSegment3d chord(line.pointOnLine(), line.direction());
    std::vector<CPoint3d> points;
    // The hook gets the arc as three points on it and writes count directly, so count may have
    // changed even when the result is false.
    if (!cad->IntersectArc3PWithLine(start(), middle(), finish(), chord, count, points)) {
        return false;
    }
    // Guards the indexing below: a count of 2 with a single point is refused, as is a count of 0
    // or 3.
    if (count < 1 || count > 2 || points.size() < static_cast<std::size_t>(count)) return false;
    first = points[0];
    // With one intersection, second keeps the value the caller gave it.
    if (count == 2) second = points[1];
    return true;
}

bool CCircArc3d::intersectWith(const CCircArc3d&, int&, CPoint3d&, CPoint3d&, const CTol&) const {
    throwNotImplemented3d();
}

bool CCircArc3d::tangent(const CPoint3d&, CLine3d&, const CTol&) const { throwNotImplemented3d(); }

}  // namespace kest::geometry
