/*
 * Answers the curve queries of a 3D circular arc held as a centre, a radius, two angles, a normal
 * and a reference vector. Points come from pointAt, which turns the reference vector about the
 * normal; evalPoint, the samples and GetPointByDist reach it with an angle counted from the start.
 * isOn decides membership, and closestPointTo and the plan evalPoint test their candidates with
 * it. The transform and the plan-view (XY) queries lean on the CAD hook, which is fetched at each
 * call and may be null.
 */
#include "geometry/curves/imp/ImpCircArc3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/core/CadInterface.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The band is open at both ends, so a band of zero accepts nothing; a NaN value fails the
// comparisons and counts as outside.
bool inside(double value, double band) { return value < band && value > -band; }

// Whether two angles differ by less than the band, a whole turn apart counting as none: a
// point at the start angle may come out a hair short of a full turn.
bool sameAngle(double a, double b, double band) {
    // std::remainder takes off the nearest whole number of turns: for a = 6.2831 and b = 0 it
    // gives about -0.00009 where the plain difference is 6.2831.
    return inside(std::remainder(a - b, kTwoPi), band);
}

}  // namespace

void CImpCircArc3d::assignArc(const CImpCircArc3d& other) {
    // A field added to the arc must be added to this list too; copy() uses the copy constructor
    // and picks it up by itself.
    assign(other);
    centre = other.centre;
    radius = other.radius;
    startAngle = other.startAngle;
    endAngle = other.endAngle;
    normal = other.normal;
    refVec = other.refVec;
}

// The angle counts from refVec, not from the start of the arc. The turned vector is not
// normalised, so refVec needs length 1: with length 2 and radius 3 the point would lie 6 from the
// centre.
CPoint3d CImpCircArc3d::pointAt(double angle) const {
    CVector3d radial = refVec;
    radial.rotateBy(angle, normal);
    return centre + radial * radius;
}

bool CImpCircArc3d::isKindOf(KeGe::EntityId) const { throwNotImplemented3d(); }

bool CImpCircArc3d::isEqualTo(const CEntity3dImpl*, const CTol&) const { throwNotImplemented3d(); }

void CImpCircArc3d::transformBy(const CMatrix3d& m) {
    if (ICadInterface* cad = GetCADInterface()) {
        // All six fields go by address, so the hook can rewrite the radius and angles along with
        // the frame.
        cad->TransformArc3d(&centre, &normal, &refVec, &radius, &startAngle, &endAngle, m);
    }
}

void CImpCircArc3d::translateBy(const CVector3d& v) { centre += v; }

// Throws with the arc unchanged, as mirror and scaleBy do; transformBy and translateBy are the
// moves that act on the data.
void CImpCircArc3d::rotateBy(double, const CVector3d&, const CPoint3d&) { throwNotImplemented3d(); }

void CImpCircArc3d::mirror(const CPlane&) { throwNotImplemented3d(); }

void CImpCircArc3d::scaleBy(double, const CPoint3d&) { throwNotImplemented3d(); }

bool CImpCircArc3d::isOn(const CPoint3d& point, const CTol& tol) const {
    const double e = tol.equalPoint();
    const CVector3d radial = point - centre;
    if (!inside(radius - radial.length(), e)) return false;
    // The plane test takes the global tolerance, so a wider tol from the caller loosens the radius
    // and end tests but not this one.
    if (!CPlane(centre, normal).isOn(point, CContext::gTol)) return false;
    const double h = refVec.angleTo(radial, normal);
    // Ordering the angles lets an arc from 3 to 1 accept the angle 2.
    const double low = std::min(startAngle, endAngle);
    const double high = std::max(startAngle, endAngle);
    return (low < h && h < high) || sameAngle(h, startAngle, e) || sameAngle(h, endAngle, e);
}

std::unique_ptr<CEntity3dImpl> CImpCircArc3d::copy() const {
    return std::make_unique<CImpCircArc3d>(*this);
}

double CImpCircArc3d::distanceTo(const CPoint3d& point, const CTol&) const {
    return radius * (startPoint() - centre).angleTo(point - centre, normal);
}

CPoint3d CImpCircArc3d::closestPointTo(const CPoint3d& point, const CTol& tol) const {
    const CVector3d radial = point - centre;
    // A point already at the radius is kept as it is, without the rounding of normalising and
    // scaling back.
    const CPoint3d candidate = inside(radius - radial.length(), tol.equalPoint())
                                   ? point
                                   : centre + radial.normal(tol) * radius;
    if (isOn(candidate, CContext::gTol)) return candidate;
    const CPoint3d first = startPoint();
    const CPoint3d last = endPoint();
    // A candidate beyond the ends gives way to the nearer end; at equal distances the end point
    // wins.
    return point.distanceTo(first) < point.distanceTo(last) ? first : last;
}

bool CImpCircArc3d::isPlanar(CPlane& plane, const CTol&) const {
    plane.set(centre, normal);
    return true;
}

bool CImpCircArc3d::isLinear(CLine3d&, const CTol&) const { return false; }

// The absolute value keeps a reversed arc positive: from 3 to 1 at radius 2 gives 4.
double CImpCircArc3d::length() const { return std::fabs(endAngle - startAngle) * radius; }

void CImpCircArc3d::getLocalClosestPoints(const CCurve3d&, CPointOnCurve3d&, CPointOnCurve3d&,
                                          const CInterval*, const CInterval*, const CTol&) const {}

bool CImpCircArc3d::hasStartPoint(CPoint3d& start) const {
    start = startPoint();
    return true;
}

bool CImpCircArc3d::hasEndPoint(CPoint3d& end) const {
    end = endPoint();
    return true;
}

CPoint3d CImpCircArc3d::evalPoint(const CPoint2d& param) const {
    const double dx = param.x - centre.x;
    const double dy = param.y - centre.y;
    // Solves the sphere around the centre for z. A plan position farther out than the radius makes
    // h NaN; both candidates then fail isOn and the closest-point fallback answers.
    const double h = std::sqrt(radius * radius - dx * dx - dy * dy);
    for (const double z : {centre.z + h, centre.z - h}) {
        const CPoint3d candidate(param.x, param.y, z);
        if (isOn(candidate, CContext::gTol)) return candidate;
    }
    return closestPointTo(CPlane(centre, normal).evalPoint(param), CContext::gTol);
}

// Parameter 0 is the start and endAngle - startAngle the end; with start 1, parameter 0.5 becomes
// the angle 1.5.
CPoint3d CImpCircArc3d::evalPoint(double param) const { return pointAt(startAngle + param); }

void CImpCircArc3d::getSamplePoints(int count, std::vector<CPoint3d>& points) const {
    points.clear();
    if (count <= 0) return;
    points.reserve(count);
    // Signed, so that an arc whose start angle exceeds its end angle is sampled along itself.
    const double step = count > 1 ? (endAngle - startAngle) / (count - 1) : 0.0;
    // A single sample has step 0 and is the start point; five samples from 0 to pi step by pi/4
    // and finish on the end.
    for (int i = 0; i < count; ++i) points.push_back(evalPoint(i * step));
}

bool CImpCircArc3d::IsPointOnProjectionXY(const CPoint2d& point) const {
    const CPoint3d first = startPoint();
    const CPoint3d last = endPoint();
    const KeGe::KeGeClassifySide side =
        centre.convert2dXY().classify(first.convert2dXY(), last.convert2dXY(), CContext::gTol);
    // A level half circle also has its centre on the chord; only an arc in a vertical plane is
    // seen edge-on from above, and then its projection is the chord.
    if (side != KeGe::kLeft && side != KeGe::kRight &&
        normal.isPerpendicularTo(CVector3d::kZAxis)) {
        return IsPointOnLine(first.convert2dXY(), last.convert2dXY(), point,
                             CContext::gTol.equalPoint());
    }
    ICadInterface* cad = GetCADInterface();
    // Without a hook the answer is false, the same as for a point off the projection.
    return cad != nullptr && cad->IsPointOnArcProjectionXY(centre, normal, refVec, radius,
                                                           startAngle, endAngle, point);
}

bool CImpCircArc3d::GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const {
    ICadInterface* cad = GetCADInterface();
    return cad != nullptr &&
           cad->GetPointOnArcProjectionXY(centre, normal, refVec, radius, startAngle, endAngle,
                                          point, onProjection);
}

// Carries the travelled fraction of the length over to the projected length: a quarter of the way
// with a projection of 10 gives 2.5. Without a hook the projected length is 0, so the distance is
// 0 and the result still true.
bool CImpCircArc3d::GetDistOnProjectionXY(const CPoint3d& point, double& distance) const {
    const double total = length();
    // An arc without length has only its start to measure from.
    distance =
        total == 0.0 ? 0.0 : distanceTo(point, CContext::gTol) / total * GetProjectionLength();
    return true;
}

double CImpCircArc3d::GetProjectionLength() const {
    ICadInterface* cad = GetCADInterface();
    double projected = 0.0;
    if (cad != nullptr) {
        cad->GetArcProjectionLength(centre, normal, refVec, radius, startAngle, endAngle,
                                    projected);
    }
    return projected;
}

bool CImpCircArc3d::GetPointByDist(double distance, CPoint3d& point) const {
    const double total = length();
    // An overshoot smaller than the tolerance is let through, so rounding in a distance equal to
    // the length does not refuse the end.
    if (distance >= total && !inside(distance - total, CContext::gTol.equalPoint())) return false;
    // The signed sweep keeps the arc's direction: from 0 to pi at radius 2 the length is 2pi, and
    // distance pi gives the parameter pi/2. An arc of zero length answers with its start, avoiding
    // a division by zero.
    point = total == 0.0 ? startPoint() : evalPoint((endAngle - startAngle) * distance / total);
    return true;
}

}  // namespace kest::geometry
