/*
 * Keeps the two end points in a CImpLineSegment2d and answers most queries from them, while
 * distances with a tolerance go to CCurve2d. A point and vector are first turned into two end
 * points, so the vector itself is not stored. The constructors install the implementation object
 * that segment() later casts to.
 */
#include "geometry/curves/LineSegment2d.h"

#include <cmath>
#include <memory>

#include "geometry/core/imp/NotImplemented.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/imp/EntityFactory.h"
#include "geometry/curves/imp/ImpLineSegment2d.h"

namespace kest::geometry {

namespace {

[[maybe_unused]] const bool registered =
    registerEntity2dMaker(KeGe::kLineSeg2d, makeDefaultEntity2d<CLineSegment2d>);

}  // namespace

CLineSegment2d::CLineSegment2d() { replaceImp(std::make_unique<CImpLineSegment2d>()); }

CLineSegment2d::CLineSegment2d(const CPoint2d& start, const CPoint2d& end) {
    replaceImp(std::make_unique<CImpLineSegment2d>(start, end));
}

CLineSegment2d::CLineSegment2d(const CPoint2d& point, const CVector2d& vector)
    : CLineSegment2d(point, point + vector) {}

CLineSegment2d::CLineSegment2d(const CLineSegment2d& other) : CLinearEntity2d(other) {
    // Until this runs, the base copy holds only a bare CImpEntity2d, which segment() must not
    // cast.
    replaceImp(std::make_unique<CImpLineSegment2d>(other.startPoint(), other.endPoint()));
}

CLineSegment2d& CLineSegment2d::operator=(const CLineSegment2d& other) {
    if (this != &other) segment().assign(other.segment());
    return *this;
}

CImpLineSegment2d& CLineSegment2d::segment() { return static_cast<CImpLineSegment2d&>(imp()); }

const CImpLineSegment2d& CLineSegment2d::segment() const {
    return static_cast<const CImpLineSegment2d&>(imp());
}

CLineSegment2d& CLineSegment2d::set(const CPoint2d& start, const CPoint2d& end) {
    segment().start = start;
    segment().end = end;
    return *this;
}

CLineSegment2d& CLineSegment2d::set(const CPoint2d& point, const CVector2d& vector) {
    return set(point, point + vector);
}

CLineSegment2d& CLineSegment2d::set(const CCurve2d&, const CCurve2d&, double&, double&, bool&) {
    throwNotImplemented2d();
}

CLineSegment2d& CLineSegment2d::set(const CCurve2d&, const CPoint2d&, double&, bool&) {
    throwNotImplemented2d();
}

CPoint2d CLineSegment2d::startPoint() const { return segment().start; }

CPoint2d CLineSegment2d::endPoint() const { return segment().end; }

CPoint2d CLineSegment2d::midPoint() const {
    // Adds the ends by coordinate and halves the sum: (2, 0) and (6, 4) give (8, 4), then (4, 2).
    return (segment().start + segment().end.asVector()) * 0.5;
}

// Refers into the implementation object, so a later set() shows through the reference, which must
// not outlive this segment.
const CPoint2d& CLineSegment2d::startPointRef() const { return segment().start; }

const CPoint2d& CLineSegment2d::endPointRef() const { return segment().end; }

CPoint2d CLineSegment2d::baryComb(double t) const { return segment().evalPoint(t); }

double CLineSegment2d::length() const { return segment().start.distanceTo(segment().end); }

double CLineSegment2d::distanceTo(const CPoint2d& point) const {
    return segment().start.distanceTo(point);
}

double CLineSegment2d::distanceTo(const CPoint2d& point, const CTol& tol) const {
    // The qualified name is required: a plain distanceTo(point, tol) would pick this overload
    // again and recurse.
    return CCurve2d::distanceTo(point, tol);
}

double CLineSegment2d::distanceTo(const CCurve2d& curve, const CTol& tol) const {
    return CCurve2d::distanceTo(curve, tol);
}

void CLineSegment2d::getBisector(CLine2d& line) const {
    line.set(midPoint(), direction().perpVector());
}

// Appends to values without clearing it; on false nothing was added, as x is outside the span and
// not within the point tolerance of either end.
bool CLineSegment2d::GetY(double x, std::vector<double>& values) const {
    const double g = CContext::gTol.equalPoint();
    const CPoint2d& a = segment().start;
    const CPoint2d& b = segment().end;
    const bool nearA = std::fabs(a.x - x) < g;
    const bool nearB = std::fabs(b.x - x) < g;
    const bool inside = (a.x < x && x < b.x) || (b.x < x && x < a.x);
    if (!inside && !nearA && !nearB) return false;
    // A segment this close to vertical has no single height at x, so both end heights are
    // reported, even when equal.
    if (nearA && nearB) {
        values.push_back(a.y);
        values.push_back(b.y);
    } else {
        // The divisor cannot be zero: with equal end x values nearA and nearB agree, and both
        // cases are handled above. For (0, 0)-(4, 8) and x = 1 this gives 0 + 8 * 1 / 4 = 2.
        values.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    return true;
}

}  // namespace kest::geometry
