/*
 * Keeps a curve address and a parameter in an implementation object and works out the point and
 * its derivatives from them on request. The constructors of the concrete class first let the base
 * install a plain implementation and then replace it, and the casts in onCurve depend on that
 * replacement. Overloads that take a parameter or a curve store it before evaluating, so they move
 * the object as well as return a result.
 */
#include "geometry/curves/PointEnt2d.h"

#include <memory>
#include <vector>

#include "geometry/curves/Curve2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpPointEnt2d.h"

namespace kest::geometry {

namespace {

// The initialiser runs while the library loads, which puts this kind in the maker table before a
// copy looks it up. The variable only exists to trigger that call.
[[maybe_unused]] const bool registered =
    registerEntity2dMaker(KeGe::kPointOnCurve2d, makeDefaultEntity2d<CPointOnCurve2d>);

}  // namespace

CPointEnt2d::CPointEnt2d() : CEntity2d(new CImpPointEnt2d()) {}

CPointEnt2d::CPointEnt2d(const CPointEnt2d& other) : CEntity2d(other) {
    replaceImp(std::make_unique<CImpPointEnt2d>(other.type()));
}

CPointEnt2d::~CPointEnt2d() = default;

CPointEnt2d& CPointEnt2d::operator=(const CPointEnt2d& other) {
    if (this != &other) imp().setKind(other.type());
    return *this;
}

const CImpPointEnt2d& CPointEnt2d::pointImp() const {
    return static_cast<const CImpPointEnt2d&>(imp());
}

CPoint2d CPointEnt2d::point2d() const { return pointImp().point2d(); }

CPointEnt2d::operator CPoint2d() const { return point2d(); }

CPointOnCurve2d::CPointOnCurve2d() : CPointOnCurve2d(CLine2d::kXAxis, 0.0) {}

CPointOnCurve2d::CPointOnCurve2d(const CCurve2d& curve) : CPointOnCurve2d(curve, 0.0) {}

// The other constructors that take no source object delegate here. The address of the curve is
// stored, not a copy, so a temporary curve would leave it dangling.
CPointOnCurve2d::CPointOnCurve2d(const CCurve2d& curve, double param) {
    replaceImp(std::make_unique<CImpPointOnCurve2d>(&curve, param));
}

CPointOnCurve2d::CPointOnCurve2d(const CPointOnCurve2d& other) : CPointEnt2d(other) {
    replaceImp(std::make_unique<CImpPointOnCurve2d>(other.curve(), other.parameter()));
}

CPointOnCurve2d& CPointOnCurve2d::operator=(const CPointOnCurve2d& other) {
    CPointEnt2d::operator=(other);
    return *this;
}

// The cast is unchecked. It holds because both non-delegating constructors finish by installing a
// CImpPointOnCurve2d.
CImpPointOnCurve2d& CPointOnCurve2d::onCurve() { return static_cast<CImpPointOnCurve2d&>(imp()); }

const CImpPointOnCurve2d& CPointOnCurve2d::onCurve() const {
    return static_cast<const CImpPointOnCurve2d&>(imp());
}

const CCurve2d* CPointOnCurve2d::curve() const { return onCurve().curve; }

double CPointOnCurve2d::parameter() const { return onCurve().param; }

CPoint2d CPointOnCurve2d::point() const { return onCurve().point2d(); }

CPoint2d CPointOnCurve2d::point(double param) {
    setParameter(param);
    return point();
}

// The curve and the parameter both stay set after the call: point(c, 0.5) followed by point()
// evaluates c at 0.5 again.
CPoint2d CPointOnCurve2d::point(const CCurve2d& curve, double param) {
    setCurve(curve);
    return point(param);
}

CVector2d CPointOnCurve2d::deriv(int order) const {
    const CCurve2d* on = curve();
    // A null curve gives the zero vector, which isSingular then reports as singular.
    if (on == nullptr) return {};
    std::vector<CVector2d> derivatives;
    on->evalPoint(parameter(), order, derivatives);
    return derivatives.empty() ? CVector2d() : derivatives.front();
}

CVector2d CPointOnCurve2d::deriv(int order, double param) {
    setParameter(param);
    return deriv(order);
}

// Stores the curve, then the parameter through the next overload, and only then evaluates, so the
// derivative belongs to the new pair.
CVector2d CPointOnCurve2d::deriv(int order, const CCurve2d& curve, double param) {
    setCurve(curve);
    return deriv(order, param);
}

bool CPointOnCurve2d::isSingular(const CTol& tol) const { return deriv(1).isZeroLength(tol); }

bool CPointOnCurve2d::curvature(double& value) {
    // On this path the value is left as the caller had it, so it may be read only after a true
    // result.
    if (isSingular(CContext::gTol)) return false;
    value = deriv(1).length();
    return true;
}

bool CPointOnCurve2d::curvature(double param, double& value) {
    setParameter(param);
    return curvature(value);
}

CPointOnCurve2d& CPointOnCurve2d::setCurve(const CCurve2d& curve) {
    onCurve().curve = &curve;
    return *this;
}

CPointOnCurve2d& CPointOnCurve2d::setParameter(double param) {
    onCurve().param = param;
    return *this;
}

}  // namespace kest::geometry
