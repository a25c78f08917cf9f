/*
 * Answers projection, parallelism, intersection and overlap for lines and segments with one set of
 * formulas in the parameter t. The subclasses differ here mainly in getInterval, which gives
 * infinite bounds for a line and 0 to 1 for a segment. Queries compute t as if the entity were
 * unbounded, then clamp it or test it against those bounds.
 */
#include "platform/ge/LinearEnt2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Its sign tells on which side of a the vector b lies; for unit vectors its size is the sine of
// the angle between them.
double Cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

AcGeVector2d AcGeLinearEnt2d::direction() const {
    const double length = m_vector.length();
    return length == 0.0 ? AcGeVector2d() : m_vector / length;
}

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& point, const AcGeTol&) const {
    const double squared = m_vector.lengthSqrd();
    double start = 0.0;
    double end = 0.0;
    getInterval(start, end);
    // A zero vector makes every parameter name the base point, so the finite start is returned, or
    // 0 for a line.
    if (squared == 0.0) return std::isfinite(start) ? start : 0.0;
    // Infinite bounds leave a line's value as it is, while a point beyond a segment's end gets
    // that end's parameter.
    return std::clamp((point - m_point).dotProduct(m_vector) / squared, start, end);
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& point, const AcGeTol& tol) const {
    return evalPoint(paramOf(point, tol));
}

double AcGeLinearEnt2d::length(double fromParam, double toParam) const {
    return m_vector.length() * std::fabs(toParam - fromParam);
}

bool AcGeLinearEnt2d::withinBounds(double param, const AcGeTol& tol) const {
    double start = 0.0;
    double end = 0.0;
    getInterval(start, end);
    // The tolerance is a distance and param counts vector lengths, hence the division. The vector
    // must not be zero; intersectWith checks that before calling.
    const double slack = pointTolerance(tol, evalPoint(param)) / m_vector.length();
    return param >= start - slack && param <= end + slack;
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    const AcGeVector2d a = direction();
    const AcGeVector2d b = other.direction();
    if (a.isZeroLength() || b.isZeroLength()) return false;
    return std::fabs(Cross(a, b)) <= tol.equalVector();
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    if (!isParallelTo(other, tol)) return false;
    const AcGePoint2d base = other.pointOnLine();
    // Crossing a unit direction with the offset gives the perpendicular distance of the other's
    // base point from this carrier line.
    return std::fabs(Cross(direction(), base - m_point)) <= pointTolerance(tol, base);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                                    const AcGeTol& tol) const {
    if (m_vector.isZeroLength() || other.m_vector.isZeroLength() || isParallelTo(other, tol))
        return false;
    const AcGeVector2d between = other.m_point - m_point;
    const double denominator = Cross(m_vector, other.m_vector);
    // Crossing the equation of both lines with the other vector eliminates its parameter. For (0,
    // 0) + t * (4, 0) and (1, -1) + t * (0, 2) the denominator is 8, mine is 2 / 8 = 0.25 and
    // theirs 4 / 8 = 0.5, meeting at (1, 0).
    const double mine = Cross(between, other.m_vector) / denominator;
    const double theirs = Cross(between, m_vector) / denominator;
    if (!withinBounds(mine, tol) || !other.withinBounds(theirs, tol)) return false;
    point = evalPoint(mine);
    return true;
}

bool AcGeLinearEnt2d::overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& overlap,
                              const AcGeTol& tol) const {
    overlap = nullptr;
    if (!isColinearTo(other, tol)) return false;
    double start = 0.0;
    double end = 0.0;
    getInterval(start, end);
    double otherStart = 0.0;
    double otherEnd = 0.0;
    other.getInterval(otherStart, otherEnd);
    // The other's bounds in this entity's parameter.
    const double squared = m_vector.lengthSqrd();
    auto mine = [&](double param) {
        // An infinite end cannot go through evalPoint, where infinity times a zero component is
        // not a number; its sign flips when the vectors oppose.
        if (!std::isfinite(param)) {
            const bool along = m_vector.dotProduct(other.m_vector) > 0.0;
            return (param > 0.0) == along ? kInfinity : -kInfinity;
        }
        return (other.evalPoint(param) - m_point).dotProduct(m_vector) / squared;
    };
    const double a = mine(otherStart);
    const double b = mine(otherEnd);
    // The other entity may run backwards, so its ends are sorted first. Against a segment from x =
    // 0 to 4, one from 6 to 2 gives 1.5 and 0.5, and the shared stretch is 0.5 to 1.
    const double from = std::max(start, std::min(a, b));
    const double to = std::min(end, std::max(a, b));
    // Equal bounds pass, so segments that touch at one point yield a segment of no length.
    if (from > to) return false;
    if (std::isfinite(from) && std::isfinite(to))
        overlap = new AcGeLineSeg2d(evalPoint(from), evalPoint(to));
    else if (!std::isfinite(from) && !std::isfinite(to))
        overlap = new AcGeLine2d(m_point, m_vector);
    else
        return false;
    return true;
}

void AcGeLine2d::getInterval(double& start, double& end) const {
    start = -kInfinity;
    end = kInfinity;
}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
    m_point = start;
    m_vector = end - start;
    return *this;
}

void AcGeLineSeg2d::getInterval(double& start, double& end) const {
    start = 0.0;
    end = 1.0;
}
