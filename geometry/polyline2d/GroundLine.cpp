/*
 * Cuts stretches out of ground lines by station and joins two lines that cross twice into a ring.
 * Both cuts clear `out` before they read the source, so the two must be different objects. They
 * then pick a run of vertex indices and append it in vertex order. The join works with line
 * parameters, whose whole numbers are vertex indices, and writes `pieceA` before it queries `b`,
 * so `pieceA` must not be `b`.
 */
#include "geometry/polyline2d/GroundLine.h"

#include <cmath>

namespace kest::geometry {

namespace {

bool within(double value) { return std::fabs(value) < CContext::gTol.equalPoint(); }

// Needs a list that already holds a point, since it looks at the last one.
void appendUnlessLast(std::vector<CPoint2d>& points, const CPoint2d& point) {
    if (!points.back().isEqualTo(point)) points.push_back(point);
}

}  // namespace

bool CutLineByX(double x1, double x2, const CSegmentLine2d& source, CSegmentLine2d& out) {
    ILineServices& target = out;
    target.Clear();
    const std::vector<CPoint2d>& v = source.GetPoints();
    const std::size_t n = v.size();
    std::vector<double> y1;
    std::vector<double> y2;
    if (n < 2 || !source.GetY(x1, y1) || !source.GetY(x2, y2)) return false;
    // A vertex at x1 within the tolerance is replaced by the interpolated start.
    std::size_t c = 0;
    while (c < n && !(v[c].x > x1 && !within(v[c].x - x1))) ++c;
    // The search goes on from c, so with no vertex between the stations e equals c and only the
    // two interpolated ends are left.
    std::size_t e = c;
    while (e < n && !(v[e].x > x2 || within(v[e].x - x2))) ++e;
    // Vertices c up to but excluding e, plus both ends. For vertices at 0, 10, 20, 30 and stations
    // 10 and 25, c is 2 and e is 3: the piece has points at 10, 20 and 25.
    target.SetSize(static_cast<unsigned>(e - c + 2));
    out.Append(CPoint2d(x1, y1.front()));
    for (std::size_t k = c; k < e; ++k) out.Append(v[k]);
    out.Append(CPoint2d(x2, y2.back()));
    return true;
}

bool ExtendedCutLineByX(double x1, double x2, const CSegmentLine2d& source, CSegmentLine2d& out) {
    ILineServices& target = out;
    target.Clear();
    const std::vector<CPoint2d>& v = source.GetPoints();
    const std::size_t n = v.size();
    if (n < 2) return false;
    std::size_t i = 0;
    while (i < n && !(v[i].x >= x1)) ++i;
    std::size_t first = 0;
    std::size_t last = n - 1;
    if (i < n) {
        // One vertex back, so that the segment leading up to x1 is included. For vertices at 0,
        // 10, 20, 30 and stations 12 and 18, i is 2 and the vertices at 10 and 20 are taken.
        first = i == 0 ? 0 : i - 1;
        std::size_t j = i;
        while (j < n && !(v[j].x >= x2)) ++j;
        // When x2 lies beyond the remaining vertices, the line is kept to its end.
        last = j < n ? j : n - 1;
    }
    target.SetSize(static_cast<unsigned>(last - first + 1));
    for (std::size_t k = first; k <= last; ++k) out.Append(v[k]);
    return !out.IsEmpty();
}

bool SegmentLineIsetAndJoin(const CSegmentLine2d& a, const CSegmentLine2d& b,
                            CSegmentLine2d& pieceA, CSegmentLine2d& pieceB,
                            CSegmentLine2d& joined) {
    const CTol& tol = CContext::gTol;
    const ILineServices& lineA = a;
    const ILineServices& lineB = b;
    std::vector<CPoint2d> crossings;
    if (!lineA.IntersectWith(b, crossings, tol) || crossings.size() != 2) return false;
    CPoint2d p1 = crossings[0];
    CPoint2d p2 = crossings[1];
    double s1 = 0.0;
    double s2 = 0.0;
    if (!lineA.GetParamAtPoint(p1, s1, tol) || !lineA.GetParamAtPoint(p2, s2, tol)) return false;
    // Points and parameters swap together, so that p1 comes first along `a` and `pieceA` keeps its
    // direction.
    if (s1 > s2) {
        std::swap(p1, p2);
        std::swap(s1, s2);
    }
    const std::vector<CPoint2d>& va = a.GetPoints();
    std::vector<CPoint2d> ring{p1};
    // Vertices between the crossings: parameters 1.4 and 3.2 give 2 and 3. A crossing right on a
    // vertex gives that vertex as well, which appendUnlessLast drops.
    for (auto k = static_cast<long>(std::ceil(s1)); k <= static_cast<long>(std::floor(s2)); ++k) {
        appendUnlessLast(ring, va[static_cast<std::size_t>(k)]);
    }
    appendUnlessLast(ring, p2);
    pieceA.SetPoints(ring);
    double t1 = 0.0;
    double t2 = 0.0;
    if (!lineB.GetParamAtPoint(p1, t1, tol) || !lineB.GetParamAtPoint(p2, t2, tol)) return false;
    const std::vector<CPoint2d>& vb = b.GetPoints();
    std::vector<CPoint2d> piece{p2};
    // The ring ends at p2 here, where the piece begins, so one comparison serves both lists.
    const auto take = [&](long k) {
        const CPoint2d& vertex = vb[static_cast<std::size_t>(k)];
        if (ring.back().isEqualTo(vertex)) return;
        ring.push_back(vertex);
        piece.push_back(vertex);
    };
    // The way back goes from p2 to p1: forward along `b` if p2 comes first on it, otherwise
    // backward. With t1 = 0.5 and t2 = 2.5 it takes vertex 2, then 1.
    if (t1 > t2) {
        for (auto k = static_cast<long>(std::ceil(t2)); k <= static_cast<long>(std::floor(t1)); ++k)
            take(k);
    } else {
        for (auto k = static_cast<long>(std::floor(t2)); k >= static_cast<long>(std::ceil(t1)); --k)
            take(k);
    }
    // The ring is closed by repeating its first point, unless the last vertex already coincides
    // with it.
    if (!ring.back().isEqualTo(p1)) {
        ring.push_back(p1);
        piece.push_back(p1);
    }
    pieceB.SetPoints(piece);
    joined.SetPoints(ring);
    return true;
}

}  // namespace kest::geometry
