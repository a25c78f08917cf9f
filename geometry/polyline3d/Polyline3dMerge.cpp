/*
 * Merges height profiles by cutting the distance axis into stretches and picking one profile per
 * stretch. The cuts come from the profiles' own marks and from the places where two profiles meet,
 * so a stretch can be judged by its two end heights. A rule function receives the stretch and
 * returns those heights, and the two public functions differ in nothing but the rule they pass.
 * The chosen pieces are chained into one mark list, which is then stored in the output polyline
 * after its plan line.
 */
#include "geometry/polyline3d/Polyline3dMerge.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>

#include "geometry/core/Tol.h"
#include "geometry/polyline2d/LineServices.h"

namespace kest::geometry {
namespace {

using StretchRule =
    std::function<bool(const std::vector<DistMarkSet>&, double, double, double&, double&)>;

double Tol() { return CContext::gTol.equalPoint(); }

// Distances where two profiles, as chains of straight pieces, meet.
void AppendMeetings(const DistMarkSet& p, const DistMarkSet& q, std::vector<double>& breaks) {
    const double t = Tol();
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const DistMark& p0 = p[i];
        const DistMark& p1 = p[i + 1];
        for (std::size_t j = 0; j + 1 < q.size(); ++j) {
            const DistMark& q0 = q[j];
            const DistMark& q1 = q[j + 1];
            const double lo = std::max(p0.dist, q0.dist);
            const double hi = std::min(p1.dist, q1.dist);
            // Pieces that merely touch, and vertical steps of zero length, still go on to the
            // tests below.
            if (lo >= hi + t) continue;
            if (p0 == q0 || p0 == q1) {
                breaks.push_back(p0.dist);
                continue;
            }
            if (p1 == q0 || p1 == q1) {
                breaks.push_back(p1.dist);
                continue;
            }
            const double ad = p1.dist - p0.dist, av = p1.value - p0.value;
            const double bd = q1.dist - q0.dist, bv = q1.value - q0.value;
            const double d = bv * ad - av * bd;
            // Parallel pieces have no single crossing. Where they overlap, the stretch limits come
            // from their marks, which JoinDistMarkSets adds for every profile.
            if (std::abs(d) < t) continue;
            const double dd = p0.dist - q0.dist, dv = p0.value - q0.value;
            // Solves p0 + s * a = q0 + u * b by cross products. For (0,0)-(10,10) and
            // (0,10)-(10,0), d is -200 and dv is -10, so s and u are both 0.5 and the break falls
            // at distance 5.
            const double s = (dv * bd - bv * dd) / d;
            const double u = (dv * ad - av * dd) / d;
            // The slack applies to the fractions s and u, not to a distance, so a crossing right
            // at a piece's end is not lost to rounding.
            const auto inside = [t](double x) { return x > -t / 2 && x <= 1 + t / 2; };
            if (inside(s) && inside(u)) breaks.push_back(p0.dist + s * ad);
        }
    }
}

// Divides by the distance between the marks, so a and b must not form a vertical step.
// CoverHeights gets here after ruling out that x lies at either mark.
double Interpolate(const DistMark& a, const DistMark& b, double x) {
    return a.value + (b.value - a.value) * (x - a.dist) / (b.dist - a.dist);
}

// Binary search for the first mark at or after x. A profile is not sorted here, so one out of
// order gives some mark rather than none.
DistMarkSet::const_iterator FirstAtOrAfter(const DistMarkSet& profile, double x) {
    std::size_t low = 0, high = profile.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (profile[middle].dist < x)
            low = middle + 1;
        else
            high = middle;
    }
    return profile.begin() + static_cast<std::ptrdiff_t>(low);
}

// Heights of the profile at both ends of the stretch; false when it does not cover it.
bool CoverHeights(const DistMarkSet& profile, double x0, double x1, double& h0, double& h1) {
    // h0 and h1 are written after the last failing exit, which lets PriorityRule pass its own
    // outputs straight in. With marks (0,0), (10,5), (10,8), (20,8), the stretch 0 to 10 ends at
    // height 5 and the stretch 10 to 20 starts at 8.
    const double t = Tol();
    auto start = FirstAtOrAfter(profile, x0);
    if (start == profile.end()) return false;
    if (std::abs(x0 - start->dist) < t) {
        // At a vertical step the stretch goes on from the step's last mark.
        while (start + 1 != profile.end() && std::abs(x0 - (start + 1)->dist) < t) ++start;
    } else {
        // The profile begins beyond x0, so there is no earlier mark to step back to.
        if (start == profile.begin()) return false;
        --start;
    }
    auto end = std::find_if(start, profile.end(), [x1](const DistMark& m) { return m.dist >= x1; });
    // end equals start when the stretch is narrower than the tolerance and start already lies at
    // or past x1.
    if (end == profile.end() || end == start) return false;
    const auto next = start + 1;
    if (std::abs(x0 - start->dist) < t)
        h0 = start->value;
    else if (std::abs(x0 - next->dist) < t)
        h0 = next->value;
    else
        h0 = Interpolate(*start, *next, x0);
    const auto prev = end - 1;
    if (std::abs(x1 - end->dist) < t)
        h1 = end->value;
    else if (std::abs(x1 - prev->dist) < t)
        h1 = prev->value;
    else
        h1 = Interpolate(*prev, *end, x1);
    return true;
}

bool UpperRule(const std::vector<DistMarkSet>& profiles, double x0, double x1, double& h0,
               double& h1) {
    bool found = false;
    double best = std::numeric_limits<double>::lowest();
    for (const DistMarkSet& profile : profiles) {
        double a = 0.0, b = 0.0;
        if (!CoverHeights(profile, x0, x1, a, b)) continue;
        // Both ends are joined by a straight piece, so the mean is the height halfway along.
        // Heights 3 to 7 (mean 5) beat 2 to 6 (mean 4).
        const double mean = (a + b) / 2;
        if (found && !(mean > best)) continue;
        found = true;
        best = mean;
        h0 = a;
        h1 = b;
    }
    return found;
}

// The search restarts for each stretch, so a later profile fills the gaps of an earlier one.
bool PriorityRule(const std::vector<DistMarkSet>& profiles, double x0, double x1, double& h0,
                  double& h1) {
    for (const DistMarkSet& profile : profiles)
        if (CoverHeights(profile, x0, x1, h0, h1)) return true;
    return false;
}

bool JoinDistMarkSets(const std::vector<DistMarkSet>& profiles, DistMarkSet& merged,
                      const StretchRule& rule) {
    if (profiles.empty()) return false;
    // A lone profile is copied with its marks as they stand; neither the rule nor the sorting
    // touches it.
    if (profiles.size() == 1) {
        merged = profiles.front();
        return true;
    }
    std::vector<double> breaks;
    for (std::size_t i = 0; i < profiles.size(); ++i)
        for (std::size_t j = i + 1; j < profiles.size(); ++j)
            AppendMeetings(profiles[i], profiles[j], breaks);
    // With every mark a break, no profile bends inside a stretch.
    for (const DistMarkSet& profile : profiles)
        for (const DistMark& mark : profile) breaks.push_back(mark.dist);
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    merged.clear();
    merged.reserve(breaks.size());
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        double h0 = 0.0, h1 = 0.0;
        if (!rule(profiles, breaks[k], breaks[k + 1], h0, h1)) continue;
        const DistMark a(breaks[k], h0), b(breaks[k + 1], h1);
        // Equal neighbouring marks collapse into one. If one stretch ends at (10,5) and the next
        // starts at (10,8), both stay and form a vertical step.
        if (merged.empty() || merged.back() != a) merged.push_back(a);
        if (merged.back() != b) merged.push_back(b);
    }
    return true;
}

// The line is set while out still holds its marks, so marks beyond the new line refuse it.
bool Join(const std::vector<DistMarkSet>& profiles, const ILineServices& line, CPolyline3d& out,
          const StretchRule& rule) {
    DistMarkSet merged;
    if (!JoinDistMarkSets(profiles, merged, rule)) return false;
    return out.SetPoly(line, CContext::gTol) && out.SetPoints(merged, CContext::gTol);
}

}  // namespace

bool JoinDistMarkUpper(const std::vector<DistMarkSet>& profiles, const ILineServices& line,
                       CPolyline3d& out) {
    return Join(profiles, line, out, UpperRule);
}

bool JoinDistMarkByProirity(const std::vector<DistMarkSet>& profiles, const ILineServices& line,
                            CPolyline3d& out) {
    return Join(profiles, line, out, PriorityRule);
}

}  // namespace kest::geometry
