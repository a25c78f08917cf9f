// Making crossing points and other points of the plan line marks of the 3D polyline, and the
// test whether two polylines cover each other.
#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"
#include "geometry/polyline3d/imp/Polyline3dIntersectCommon.h"
#include "geometry/polyline3d/imp/Polyline3dRules.h"

namespace kest::geometry {
namespace {

// The comparison is strict, so a difference of exactly the tolerance is not near.
bool Near(double a, double b, double t) { return std::fabs(a - b) < t; }

double HeightAt(const DistMark& a, const DistMark& b, double d) {
    // Divides by the difference of the distances, so callers must rule out a vertical stretch
    // first. Between (10, 100) and (20, 110), the distance 14 gives 100 + 10 * 4 / 10 = 104.
    return a.value + (b.value - a.value) * (d - a.dist) / (b.dist - a.dist);
}

// Whether both polylines lie on the common line, so that their crossings can be looked for.
bool BothOnCommonLine(const CPolyline3d& first, const CPolyline3d& second,
                      const ILineServices* line) {
    // The distance is needed only as an output argument; what counts is whether both starts were
    // found.
    double start = 0.0;
    return line && StartOnCommonLine(first, *line, start) &&
           StartOnCommonLine(second, *line, start);
}

// Inserts every point into each target; when one is refused every target is put back as it
// was.
bool InsertIntoAll(const std::vector<CPoint3d>& points,
                   std::initializer_list<CPolyline3d*> targets) {
    std::vector<CPolyline3d> before;
    for (const CPolyline3d* target : targets) before.push_back(*target);
    for (const CPoint3d& p : points) {
        for (CPolyline3d* target : targets) {
            if (target->InsertVertexOnLine(p, CContext::gTol)) continue;
            std::size_t i = 0;
            // Every target is restored, not just the one that refused, because earlier points may
            // already have been inserted into all of them. The copies are in the order of the
            // targets, so one index serves both.
            for (CPolyline3d* restored : targets) *restored = before[i++];
            return false;
        }
    }
    return true;
}

}  // namespace

// Adds a mark for the point at the place its distance calls for. It prefers a stretch whose
// profile passes through the point, then the first stretch that holds the distance, then the
// nearer end of the list. A mark already there counts as success.
bool CPolyline3d::InsertVertexOnLine(const CPoint3d& point, const CTol& tol) {
    if (!m_imp->planLine) return false;
    const ILineServices& plan = *m_imp->planLine;
    double d = 0.0;
    // A point the line does not recognise directly may still be used if its closest point on the
    // line is no further away than the tolerance. The distance is then that of the closest point.
    if (!plan.GetDistAtPoint(point.convert2dXY(), d, tol)) {
        CPoint2d c;
        if (!plan.GetClosestPointTo(point.convert2dXY(), c, false) ||
            c.distanceTo(point.convert2dXY()) > tol.equalPoint() ||
            !plan.GetDistAtPoint(c, d, CContext::gTol)) {
            return false;
        }
    }
    m_imp->vertexCache.clear();
    const double c2 = tol.equalPoint();
    const double z = point.z;
    std::vector<DistMark>& marks = m_imp->marks;
    // With fewer than two marks there is no stretch to search, so the mark is appended whatever
    // its distance.
    if (marks.size() < 2) {
        marks.emplace_back(d, z);
        return true;
    }
    const auto insertAt = [&marks](std::size_t index, const DistMark& mark) {
        marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(index), mark);
        return true;
    };
    // More than one stretch can hold the same distance, at a shared mark or a vertical step. The
    // first is remembered while the search goes on for one that also fits the height.
    std::optional<std::size_t> holding;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        // Copies, not references, because inserting into the vector may move its elements.
        const DistMark a = marks[i - 1];
        const DistMark b = marks[i];
        if (!IsWithin(d, a.dist, b.dist, c2)) continue;
        if (!holding) holding = i;
        if ((Near(d, a.dist, c2) && Near(z, a.value, c2)) ||
            (Near(d, b.dist, c2) && Near(z, b.value, c2))) {
            return true;
        }
        // On a vertical step the height cannot be interpolated, so it is enough that z lies
        // between the two ends. This check also keeps HeightAt from dividing by zero.
        if (Near(b.dist, a.dist, c2)) {
            if (IsWithin(z, a.value, b.value, c2)) return insertAt(i, DistMark(d, z));
            continue;
        }
        const double f = HeightAt(a, b, d);
        // The mark takes the height of the profile and not that of the point, so a small deviation
        // in z does not bend the stretch.
        if (Near(f, z, c2)) return insertAt(i, DistMark(d, f));
    }
    // Off the profile: the mark still goes where its distance belongs, so that the marks stay
    // in distance order.
    if (holding) return insertAt(*holding, DistMark(d, z));
    // The distance lies outside all stretches. For marks from 10 to 20 and d = 3, the gaps are 7
    // and 17, so the mark goes to the front. If the marks run from 20 to 10 the same test puts it
    // at the back.
    const bool beforeFirst = std::fabs(d - marks.front().dist) < std::fabs(d - marks.back().dist);
    return insertAt(beforeFirst ? 0 : marks.size(), DistMark(d, z));
}

// Finds the crossings and makes each one a mark of both polylines, or of neither if one is
// refused. Finding no crossing is a success that changes no marks. The crossings stay in the
// output even when inserting them fails.
bool CPolyline3d::UpdateByIntersection(CPolyline3d& other, std::vector<CPoint3d>& points,
                                       const ILineServices* line, const CTol&) {
    if (IsEmpty() || other.IsEmpty() || !BothOnCommonLine(*this, other, line)) return false;
    points.clear();
    if (!IntersectWith(other, line, points)) return true;
    // A polyline crossed with itself is listed once, so that it is copied and edited only once.
    const bool inserted =
        &other == this ? InsertIntoAll(points, {this}) : InsertIntoAll(points, {this, &other});
    m_imp->vertexCache.clear();
    other.m_imp->vertexCache.clear();
    return inserted;
}

// The same as UpdateByIntersection, except that the other polyline is only read and gets no marks.
bool CPolyline3d::UpdateByIntersectionThisOnly(const CPolyline3d& other,
                                               std::vector<CPoint3d>& points,
                                               const ILineServices* line, const CTol&) {
    if (IsEmpty() || other.IsEmpty() || !BothOnCommonLine(*this, other, line)) return false;
    points.clear();
    if (!IntersectWith(other, line, points)) return true;
    const bool inserted = InsertIntoAll(points, {this});
    m_imp->vertexCache.clear();
    return inserted;
}

// Adds marks without changing the shape of the profile: the height of each point is ignored and
// the new mark's height is interpolated. Points that are not on the plan line are passed over and
// do not affect the result.
bool CPolyline3d::AppAdditionalVertexes(const std::vector<CPoint3d>& points) {
    if (IsEmpty()) return false;
    m_imp->vertexCache.clear();
    const double t = CContext::gTol.equalPoint();
    std::vector<DistMark>& marks = m_imp->marks;
    for (const CPoint3d& p : points) {
        double d = 0.0;
        if (!m_imp->planLine->GetDistAtPoint(p.convert2dXY(), d, CContext::gTol)) continue;
        for (std::size_t i = 1; i < marks.size(); ++i) {
            const DistMark a = marks[i - 1];
            const DistMark b = marks[i];
            // Stretches of equal distances are left out because HeightAt could not divide by their
            // length.
            if (a.dist == b.dist || !IsWithin(d, a.dist, b.dist, t)) continue;
            if (!Near(d, a.dist, t) && !Near(d, b.dist, t)) {
                marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(i),
                             DistMark(d, HeightAt(a, b, d)));
            }
            // The first suitable stretch settles the point, even when a mark near its distance
            // makes an insertion needless. Going on could add a second mark for it in a later
            // stretch.
            break;
        }
    }
    CreateCache();
    return true;
}

// Over equal plan lines, vertices that both polylines have are struck out first, and each one left
// must lie on the other polyline. If one has A, B, C and the other A, C, only B is tested.
bool CPolyline3d::IsLyingOn(const CPolyline3d& other) const {
    if (IsEmpty() || other.IsEmpty() ||
        !m_imp->planLine->IsEqual(*other.m_imp->planLine, CContext::gTol)) {
        return false;
    }
    std::vector<CPoint3d> mine, theirs;
    if (!GetPoints(mine) || !other.GetPoints(theirs)) return false;
    const auto equalTo = [](const CPoint3d& p) {
        return [&p](const CPoint3d& q) { return q.isEqualTo(p, CContext::gTol); };
    };
    std::vector<CPoint3d> mineLeft;
    for (const CPoint3d& p : mine) {
        // This removes all the other polyline's vertices equal to p. A repeat of p in our own list
        // then finds no partner and goes through the IsOn test instead.
        const auto shared = std::remove_if(theirs.begin(), theirs.end(), equalTo(p));
        if (shared == theirs.end()) {
            mineLeft.push_back(p);
        } else {
            theirs.erase(shared, theirs.end());
        }
    }
    return std::all_of(mineLeft.begin(), mineLeft.end(),
                       [&](const CPoint3d& p) { return other.IsOn(p, CContext::gTol); }) &&
           std::all_of(theirs.begin(), theirs.end(),
                       [&](const CPoint3d& p) { return IsOn(p, CContext::gTol); });
}

}  // namespace kest::geometry
