/*
 * Keeps a fourth-order curve as two end points plus a polyline, and takes lengths, distances and
 * points from the polyline. Setting values leads to a rebuild, which lays a flat profile over the
 * chord, while setting vertices stores them as they are and marks them as given. That mark decides
 * how the transforms work, all of which share one routine. Most plan projection queries use just
 * the straight line between the ends, because computed vertices lie on that line in plan.
 */
#include "geometry/composite/imp/Imp4orderCurve.h"

#include <cmath>
#include <vector>

#include "geometry/core/Matrix2d.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/curves/Plane.h"

namespace kest::geometry {

namespace {

// The profile over the chord in a frame whose first axis runs along the chord (length
// `chord`) and whose second is the height; both ends are at the start height.
std::vector<CPoint2d> profile(double chord, double startHeight, double radius, double angle,
                              bool concave) {
    // The height depends on angle and radius, not on the chord. With angle 0.1 and radius 1000 the
    // amplitude is 0.01 * 1.5 * 1000 = 15, so a concave curve lies 0.15625 * 15 = 2.34 below the
    // chord at its middle.
    const double amplitude = angle * angle * 1.5 * radius;
    std::vector<CPoint2d> points;
    if (concave) {
        // Repeated adding of 0.05 gathers rounding error, so the limit sits slightly above 1 to
        // keep the 21st point. The shape is 0 at both ends; for o = 1 it is 0.5 - 1 + 0.5.
        for (double o = 0.0; o <= 1.005; o += 0.05) {
            const double shape = 0.5 * o - o * o * o + 0.5 * o * o * o * o;
            points.emplace_back(o * chord, startHeight - shape * amplitude);
        }
    } else {
        // Here r is measured from the middle of the chord. At r = -0.5 and 0.5 the shape is 0.75 -
        // 0.5 + 0.125 = 0.375, and 0.375 * 1.5 cancels the 0.5625 added below, which brings both
        // ends to the start height.
        for (double r = -0.5; r <= 0.505; r += 0.05) {
            const double shape = 3.0 * r * r - 4.0 * std::fabs(r * r * r) + 2.0 * r * r * r * r;
            points.emplace_back((r + 0.5) * chord,
                                startHeight + angle * angle * 0.5625 * radius - shape * amplitude);
        }
    }
    return points;
}

}  // namespace

CImp4orderCurve::CImp4orderCurve()
    : CImpCurve3d(KeGe::kFourOrderCurve, {CPoint3d::kOrigin, CPoint3d::kOrigin}) {}

void CImp4orderCurve::set(const CPoint3d& startPoint, const CPoint3d& endPoint, double newRadius,
                          double newAngle, bool isConcave) {
    mutablePoints() = {startPoint, endPoint};
    radius = newRadius;
    angle = newAngle;
    concave = isConcave;
    // A cut piece that is set anew becomes a computed curve again, so later transforms recompute
    // it.
    givenVertices = false;
    rebuild();
}

void CImp4orderCurve::setVertices(const CSegmentLine3d& newVertices, double newRadius,
                                  double newAngle, bool isConcave) {
    vertices = newVertices;
    // Writing by index relies on the two points that the constructor put into the list.
    newVertices.GetStartPoint(mutablePoints()[0]);
    newVertices.GetEndPoint(mutablePoints()[1]);
    radius = newRadius;
    angle = newAngle;
    concave = isConcave;
    givenVertices = true;
}

// The inherited assign knows nothing of the fields declared in this class, so a new field must be
// added here by hand; copy() picks it up through the copy constructor.
void CImp4orderCurve::assignCurve(const CImp4orderCurve& other) {
    assign(other);
    radius = other.radius;
    angle = other.angle;
    concave = other.concave;
    vertices = other.vertices;
    givenVertices = other.givenVertices;
}

void CImp4orderCurve::rebuild() {
    const CPoint3d& s = start();
    const CVector3d chord = finish() - s;
    const double rise = finish().z - s.z;
    // The chord turned up to the end's height: (d, rise) from (0, start height).
    const CVector2d slope(chord.length(), rise);
    // Turning about (0, start height) leaves the first profile point in place and carries the last
    // one to the end's height.
    const CMatrix2d turn = CMatrix2d::rotation(slope.angle(), CPoint2d(0.0, s.z));
    const CVector3d along = CVector3d(chord).normalize(CContext::gTol);
    vertices.Clear();
    for (CPoint2d p : profile(slope.length(), s.z, radius, angle, concave)) {
        p.transformBy(turn);
        // From (0, 0, 0) to (3, 0, 4) the chord is 5 long and the last profile point turns to
        // about (5, 4). With along.x = 0.6 the vertex becomes (3, 0, 4), the end point.
        vertices.Append(CPoint3d(s.x + along.x * p.x, s.y + along.y * p.x, p.y));
    }
}

bool CImp4orderCurve::isKindOf(KeGe::EntityId) const { throwNotImplemented3d(); }

bool CImp4orderCurve::isEqualTo(const CEntity3dImpl*, const CTol&) const {
    throwNotImplemented3d();
}

template <class Move>
void CImp4orderCurve::moveBy(Move move) {
    // The ends must move first, since rebuild reads them. Given vertices get the same move below,
    // so the ends keep matching the first and last vertex.
    for (CPoint3d& p : mutablePoints()) move(p);
    if (!givenVertices) {
        rebuild();
        return;
    }
    std::vector<CPoint3d> moved = vertices.GetPoints();
    for (CPoint3d& p : moved) move(p);
    vertices = CSegmentLine3d(moved);
}

void CImp4orderCurve::transformBy(const CMatrix3d& m) {
    moveBy([&](CPoint3d& p) { p.transformBy(m); });
}

void CImp4orderCurve::translateBy(const CVector3d& v) {
    moveBy([&](CPoint3d& p) { p += v; });
}

void CImp4orderCurve::rotateBy(double turn, const CVector3d& axis, const CPoint3d& centre) {
    moveBy([&](CPoint3d& p) { p.rotateBy(turn, axis, centre); });
}

void CImp4orderCurve::mirror(const CPlane& plane) {
    moveBy([&](CPoint3d& p) { p.mirror(plane); });
}

void CImp4orderCurve::scaleBy(double factor, const CPoint3d& centre) {
    moveBy([&](CPoint3d& p) { p.scaleBy(factor, centre); });
}

bool CImp4orderCurve::isOn(const CPoint3d& point, const CTol& tol) const {
    return vertices.IsOn(point, tol);
}

std::unique_ptr<CEntity3dImpl> CImp4orderCurve::copy() const {
    return std::make_unique<CImp4orderCurve>(*this);
}

double CImp4orderCurve::distanceTo(const CPoint3d& point, const CTol& tol) const {
    // The result of the call below is not checked, so this preset is what reports a point that is
    // not on the vertices.
    double distance = -1.0;
    vertices.GetDistAtPoint(point, distance, tol);
    return distance;
}

CPoint3d CImp4orderCurve::closestPointTo(const CPoint3d& point, const CTol&) const {
    CPoint3d closest;
    vertices.GetClosestPointTo(point, closest, false);
    return closest;
}

double CImp4orderCurve::length() const { return vertices.GetLength(); }

bool CImp4orderCurve::hasStartPoint(CPoint3d& point) const {
    point = start();
    return true;
}

bool CImp4orderCurve::hasEndPoint(CPoint3d& point) const {
    point = finish();
    return true;
}

CPoint3d CImp4orderCurve::evalPoint(const CPoint2d& param) const {
    const std::vector<CPoint3d>& v = vertices.GetPoints();
    // Looks for the segment that holds the point in plan. Beyond or behind means on the segment's
    // line but outside it, so the search goes on; a point to the side ends it. Writing k + 1 <
    // size also copes with an empty list.
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        const CPoint3d& a = v[k];
        const CPoint3d& b = v[k + 1];
        const KeGe::KeGeClassifySide side =
            param.classify(a.convert2dXY(), b.convert2dXY(), CContext::gTol);
        if (side == KeGe::kBeyond || side == KeGe::kBehind) continue;
        if (side == KeGe::kBetween) return CLineSegment3d(a, b).evalPoint(param);
        if (side == KeGe::kAtStart) return a;
        if (side == KeGe::kAtEnd) return b;
        break;
    }
    // Off the plan line: the point of the chord nearest in plan.
    const CPoint3d first = v.empty() ? start() : v.front();
    // A default curve has no vertices yet, so its stored ends stand in for them.
    const CPoint3d last = v.empty() ? finish() : v.back();
    const CPoint2d onChord = CLineSegment2d(first.convert2dXY(), last.convert2dXY())
                                 .closestPointTo(param, CContext::gTol);
    // The height comes from the straight chord here, not from the profile.
    return CLineSegment3d(first, last).evalPoint(onChord);
}

CPoint3d CImp4orderCurve::evalPoint(double param) const {
    CPoint3d point;
    // The parameter is a share of the length: 0.25 on a length of 40 asks for the point at
    // distance 10.
    vertices.GetPointAtDist(param * vertices.GetLength(), point);
    return point;
}

void CImp4orderCurve::getSamplePoints(int, std::vector<CPoint3d>& points) const {
    points = vertices.GetPoints();
}

bool CImp4orderCurve::IsPointOnProjectionXY(const CPoint2d& point) const {
    return IsPointOnLine(start().convert2dXY(), finish().convert2dXY(), point,
                         CContext::gTol.equalPoint());
}

bool CImp4orderCurve::GetPointOnProjectionXY(const CPoint2d& point, CPoint2d& onProjection) const {
    onProjection = CLineSegment2d(start().convert2dXY(), finish().convert2dXY())
                       .closestPointTo(point, CContext::gTol);
    return true;
}

bool CImp4orderCurve::GetDistOnProjectionXY(const CPoint3d& point, double& distance) const {
    double along = 0.0;
    if (!vertices.GetDistAtPoint(point, along, CContext::gTol)) return false;
    const double total = length();
    // Scales the distance along the vertices to the plan length: 25 of 50 with a plan length of 40
    // gives 20. A zero length is answered with 0 to avoid dividing by it.
    distance = total == 0.0 ? 0.0 : GetProjectionLength() * along / total;
    return true;
}

double CImp4orderCurve::GetProjectionLength() const {
    return start().convert2dXY().distanceTo(finish().convert2dXY());
}

bool CImp4orderCurve::GetPointByDist(double distance, CPoint3d& point) const {
    return vertices.GetPointAtDist(distance, point);
}

}  // namespace kest::geometry
