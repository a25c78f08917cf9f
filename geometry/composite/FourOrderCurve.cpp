/*
 * Wraps a CImp4orderCurve, held by the base class, in a curve object and forwards its work to it.
 * The constructors that take values create a default implementation first and then fill it, either
 * by computing the vertices from the values or by taking a ready polyline. Queries read the stored
 * values or that polyline and recompute nothing. Cutting works on the polyline too and fills
 * another curve with given vertices.
 */
#include "geometry/composite/FourOrderCurve.h"

#include "geometry/composite/imp/Imp4orderCurve.h"
#include "geometry/curves/imp/EntityFactory.h"

namespace kest::geometry {

namespace {

// Nothing reads this constant; its initialiser runs during static initialisation and so registers
// the copier for this kind of curve.
[[maybe_unused]] const bool registered =
    registerEntity3dCopier(KeGe::kFourOrderCurve, copyEntity3d<CFourOrderCurve>);

}  // namespace

CFourOrderCurve::CFourOrderCurve() : CCurve3d(new CImp4orderCurve()) {}

// Delegating to the default constructor makes sure the implementation exists before set writes
// into it.
CFourOrderCurve::CFourOrderCurve(const CPoint3d& start, const CPoint3d& finish, double radius,
                                 double angle, bool concave)
    : CFourOrderCurve() {
    set(start, finish, radius, angle, concave);
}

CFourOrderCurve::CFourOrderCurve(const CSegmentLine3d& vertices, double radius, double angle,
                                 bool concave)
    : CFourOrderCurve() {
    curve4().setVertices(vertices, radius, angle, concave);
}

CFourOrderCurve::CFourOrderCurve(const CFourOrderCurve& other) = default;

// Writes into the implementation this object already holds instead of replacing it.
CFourOrderCurve& CFourOrderCurve::operator=(const CFourOrderCurve& other) {
    if (this != &other) curve4().assignCurve(other.curve4());
    return *this;
}

// The cast is unchecked: it relies on the default constructor having given the base class a
// CImp4orderCurve.
CImp4orderCurve& CFourOrderCurve::curve4() { return static_cast<CImp4orderCurve&>(imp()); }

const CImp4orderCurve& CFourOrderCurve::curve4() const {
    return static_cast<const CImp4orderCurve&>(imp());
}

CFourOrderCurve& CFourOrderCurve::set(const CPoint3d& start, const CPoint3d& finish, double radius,
                                      double angle, bool concave) {
    curve4().set(start, finish, radius, angle, concave);
    return *this;
}

bool CFourOrderCurve::isOn(const CPoint3d& point, const CTol& tol) const {
    return curve4().isOn(point, tol);
}

// A piece made by cutByPoints reports the radius and angle of the curve it was cut from.
double CFourOrderCurve::radius() const { return curve4().radius; }

double CFourOrderCurve::angle() const { return curve4().angle; }

bool CFourOrderCurve::isConcave() const { return curve4().concave; }

const CPoint3d& CFourOrderCurve::start() const { return curve4().start(); }

const CPoint3d& CFourOrderCurve::finish() const { return curve4().finish(); }

const CSegmentLine3d& CFourOrderCurve::vertices() const { return curve4().vertices; }

bool CFourOrderCurve::hasGivenVertices() const { return curve4().givenVertices; }

CPoint3d CFourOrderCurve::middle() const {
    CPoint3d point;
    curve4().vertices.GetPointAtDist(curve4().vertices.GetLength() * 0.5, point);
    return point;
}

CVector3d CFourOrderCurve::direction(const CPoint3d& point) const {
    return curve4().vertices.direction(point);
}

bool CFourOrderCurve::cutByPoints(const CPoint3d& first, const CPoint3d& second,
                                  CFourOrderCurve& piece, const CTol& tol) const {
    // Cutting into a local keeps `piece` untouched on failure and lets `piece` be this very curve.
    CSegmentLine3d cut;
    if (!curve4().vertices.CutByPoints(first, second, cut, tol)) return false;
    // The piece keeps the curve's values and its own vertices, which later transforms move as
    // they are.
    piece.curve4().setVertices(cut, curve4().radius, curve4().angle, curve4().concave);
    return true;
}

}  // namespace kest::geometry
