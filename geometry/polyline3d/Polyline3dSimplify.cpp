// Thinning out the marks of the 3D polyline in the profile plane.
#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/core/Point2d.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/imp/ImpPolyline3d.h"

namespace kest::geometry {
namespace {

// Treats distance as x and height as y, so the plane geometry helpers can work on the profile.
CPoint2d ProfilePoint(const DistMark& m) { return CPoint2d(m.dist, m.value); }

// Distance of p from the infinite line through a and b (from a when they coincide).
double Deviation(const DistMark& a, const DistMark& b, const DistMark& p) {
    const double dx = b.dist - a.dist;
    const double dy = b.value - a.value;
    const double length = std::hypot(dx, dy);
    if (length == 0.0) return std::hypot(p.dist - a.dist, p.value - a.value);
    // The cross product is the parallelogram's area, and dividing by the base leaves the height.
    // For a (0,0), b (4,3) and p (4,0) that is |4 * 0 - 3 * 4| / 5 = 2.4.
    return std::fabs(dx * (p.value - a.value) - dy * (p.dist - a.dist)) / length;
}

// An empty keep list protects nothing.
bool NearAny(double dist, const std::vector<double>& keep, double t) {
    return std::any_of(keep.begin(), keep.end(), [&](double d) { return std::fabs(dist - d) < t; });
}

// Inner marks on the line of their original neighbours, in increasing order.
std::vector<std::size_t> CollinearMarks(const std::vector<DistMark>& marks, const CTol& tol) {
    std::vector<std::size_t> found;
    // The two end marks are not candidates. Nothing is erased during the scan, so a straight run
    // is reported whole: (0,0), (1,1), (2,2), (3,3) gives 1 and 2.
    for (std::size_t i = 1; i + 1 < marks.size(); ++i) {
        if (IsPointOnLine(ProfilePoint(marks[i - 1]), ProfilePoint(marks[i + 1]),
                          ProfilePoint(marks[i]), tol.equalPoint())) {
            found.push_back(i);
        }
    }
    return found;
}

void EraseAt(std::vector<DistMark>& marks, const std::vector<std::size_t>& indices) {
    // Erasing from the back keeps the remaining indices valid, which requires them in increasing
    // order. For 1 and 3, going forwards would shift the marks after the first erase and make 3
    // hit the old mark 4.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

// Douglas-Peucker on an explicit stack; keep lists distances whose marks always stay.
std::vector<DistMark> PeuckerCore(const std::vector<DistMark>& marks, double factor,
                                  CPolyline3d::SimplifyMode mode, const std::vector<double>& keep) {
    const std::size_t n = marks.size();
    if (n < 3) return marks;
    double greatest = 0.0;
    for (const DistMark& m : marks)
        greatest = std::max(greatest, Deviation(marks[0], marks[n - 1], m));
    // The limit is relative to this profile: a greatest deviation of 2 and a factor of 0.25 give
    // 0.5. With factor 1 no mark exceeds the limit on the first span, so all inner marks go except
    // the protected ones.
    const double limit = greatest * factor;
    const double t = CContext::gTol.equalPoint();
    std::vector<bool> flags(n, true);
    // Spans still to be judged, as index pairs whose end marks stay.
    std::vector<std::pair<std::size_t, std::size_t>> stack{{0, n - 1}};
    while (!stack.empty()) {
        const auto [a, b] = stack.back();
        stack.pop_back();
        double far = 0.0;
        std::size_t k = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double d = flags[i] ? Deviation(marks[a], marks[b], marks[i]) : 0.0;
            if (flags[i] && d > far) {
                far = d;
                k = i;
            }
        }
        if (far > limit) {
            // The farthest mark becomes an end of both halves and so survives. As far is above
            // zero here, k lies strictly between a and b.
            stack.emplace_back(a, k);
            stack.emplace_back(k, b);
            continue;
        }
        // Protected marks do not split the span; they merely escape the clearing. Both marks of a
        // vertical step at a kept distance remain.
        for (std::size_t i = a + 1; i < b; ++i) {
            if (!NearAny(marks[i].dist, keep, t)) flags[i] = false;
        }
    }
    // The list of survivors is fixed before any mark is restored, so the side test below measures
    // against the thinned line and not against marks it has just brought back.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < n; ++i) {
        if (flags[i]) kept.push_back(i);
    }
    if (mode != CPolyline3d::kPlain && kept.size() >= 3) {
        const KeGe::KeGeClassifySide side =
            mode == CPolyline3d::kKeepRight ? KeGe::kRight : KeGe::kLeft;
        for (std::size_t j = 1; j < kept.size(); ++j) {
            const CPoint2d u = ProfilePoint(marks[kept[j - 1]]);
            const CPoint2d v = ProfilePoint(marks[kept[j]]);
            for (std::size_t k = kept[j - 1] + 1; k < kept[j]; ++k) {
                // A dropped mark on the chosen side of its thinned piece returns, so that the
                // result does not cut it off. This can leave more marks than the factor alone
                // would.
                if (ProfilePoint(marks[k]).classify(u, v, CContext::gTol) == side) flags[k] = true;
            }
        }
    }
    std::vector<DistMark> result;
    for (std::size_t i = 0; i < n; ++i) {
        if (flags[i]) result.push_back(marks[i]);
    }
    return result;
}

}  // namespace

bool CPolyline3d::Simplify(const CTol& tol) { return SimplifyWithBaseDists({}, tol); }

bool CPolyline3d::SimplifyWithBasePoint(const std::vector<DistMark>& keep, const CTol& tol) {
    if (IsEmpty()) return false;
    if (m_imp->marks.size() == 2) return true;
    std::vector<std::size_t> found = CollinearMarks(m_imp->marks, tol);
    // Protected indices are filtered out before erasing, while they still refer to the unchanged
    // marks. A mark is matched here as a whole, not by distance as in SimplifyWithBaseDists.
    std::erase_if(found, [&](std::size_t i) {
        return std::find(keep.begin(), keep.end(), m_imp->marks[i]) != keep.end();
    });
    EraseAt(m_imp->marks, found);
    // GetPoints returns the cache whenever it is not empty, so after a change of marks it would go
    // on handing out the old vertices.
    m_imp->vertexCache.clear();
    return true;
}

bool CPolyline3d::SimplifyWithBaseDists(const std::vector<double>& keep, const CTol& tol) {
    if (IsEmpty()) return false;
    if (m_imp->marks.size() == 2) return true;
    std::vector<std::size_t> found = CollinearMarks(m_imp->marks, tol);
    std::erase_if(found, [&](std::size_t i) {
        // Every mark near a kept distance stays, whatever its height.
        return NearAny(m_imp->marks[i].dist, keep, tol.equalPoint());
    });
    EraseAt(m_imp->marks, found);
    m_imp->vertexCache.clear();
    return true;
}

bool CPolyline3d::SimplifyEx(double factor, SimplifyMode mode, const CTol& tol) {
    const double t = tol.equalPoint();
    // The limits 0 and 1 themselves are accepted, with the tolerance as slack. tol serves this
    // check alone; PeuckerCore works with the global tolerance.
    const bool inRange =
        (0.0 < factor && factor < 1.0) || std::fabs(factor) < t || std::fabs(factor - 1.0) < t;
    if (IsEmpty() || !inRange) return false;
    m_imp->marks = PeuckerCore(m_imp->marks, factor, mode, {});
    m_imp->vertexCache.clear();
    return true;
}

bool CPolyline3d::SimplifyWithBaseDist(const std::vector<double>& keep, double factor,
                                       const CTol&) {
    // Here the limits are exact, without slack.
    if (IsEmpty() || factor < 0.0 || factor > 1.0) return false;
    m_imp->marks = PeuckerCore(m_imp->marks, factor, kPlain, keep);
    m_imp->vertexCache.clear();
    return true;
}

bool CPolyline3d::Optimize(const std::vector<double>& keep, const CTol&) {
    if (IsEmpty()) return false;
    std::vector<DistMark> best = m_imp->marks;
    // The factor accumulates, as the 99 runs from 0.01 to about 0.99 are defined.
    for (double factor = 0.01; factor < 1.0; factor += 0.01) {
        // Each run starts from the unchanged marks, not from the previous result.
        std::vector<DistMark> result = PeuckerCore(m_imp->marks, factor, kPlain, keep);
        // Only a strictly shorter result replaces the best one, so among equal counts the smallest
        // factor, with the tightest limit, wins.
        if (result.size() < best.size()) best = std::move(result);
    }
    m_imp->marks = std::move(best);
    // Rebuilds the cache at once instead of just emptying it. The thinned marks are already in
    // place if this returns false.
    return CreateCache();
}

bool CPolyline3d::RemoveDuplicate(const CTol& tol) {
    if (IsEmpty()) return false;
    m_imp->vertexCache.clear();
    std::vector<DistMark>& marks = m_imp->marks;
    if (marks.size() < 2) return false;
    const double t = tol.equalPoint();
    std::vector<std::size_t> found;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        if (std::fabs(marks[i - 1].dist - marks[i].dist) < t &&
            std::fabs(marks[i - 1].value - marks[i].value) < t) {
            // Compared with its direct neighbour, the later mark of a pair is dropped, so the
            // first of a run stays.
            found.push_back(i);
        }
    }
    // Refuses to shrink the polyline to a single mark: three equal marks give two finds, 2 + 1 ==
    // 3, and the marks stay as they were. Without duplicates the result is true.
    if (found.size() + 1 == marks.size()) return false;
    EraseAt(marks, found);
    return true;
}

}  // namespace kest::geometry
