// The segment line read as a ground line: the level y as a function of the station x.
#include <cmath>

#include "geometry/polyline2d/GroundLine.h"
#include "geometry/polyline2d/SegmentLine2d.h"

namespace kest::geometry {

namespace {

bool within(double value) { return std::fabs(value) < CContext::gTol.equalPoint(); }

// Works for segments running in either x direction. Ends count within the tolerance, so a vertex
// at x is covered by both of its segments.
bool covers(const CPoint2d& a, const CPoint2d& b, double x) {
    return (a.x < x && x < b.x) || (b.x < x && x < a.x) || within(x - a.x) || within(x - b.x);
}

// Divides by the x extent, so callers first rule out segments that are vertical within the
// tolerance. From (0,10) to (4,18), x = 1 gives 10 + 8 * 1 / 4 = 12.
double valueAt(const CPoint2d& a, const CPoint2d& b, double x) {
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// Walks the segments in order; with `firstOnly` it stops after the segment that follows the
// first covering one.
bool collectY(const std::vector<CPoint2d>& points, double x, bool firstOnly,
              std::vector<double>& values) {
    // This early exit leaves `values` as it was, while a line that does not cover x empties it.
    if (points.size() < 2) return false;
    std::vector<double> found;
    found.reserve(firstOnly ? 2 : 16);
    std::size_t stopAfter = points.size();
    for (std::size_t i = 1; i < points.size() && i <= stopAfter; ++i) {
        const CPoint2d& a = points[i - 1];
        const CPoint2d& b = points[i];
        if (!covers(a, b, x)) continue;
        // The vertex count stands for "nothing found yet". A first hit at segment 3 sets the limit
        // to 4, so one more segment is looked at. A hit at the last segment sets the same value
        // again, but the loop ends there anyway.
        if (firstOnly && stopAfter == points.size()) stopAfter = i + 1;
        if (within(b.x - a.x)) {
            found.push_back(a.y);
            found.push_back(b.y);
        } else {
            found.push_back(valueAt(a, b, x));
        }
    }
    values.clear();
    if (found.empty()) return false;
    values.push_back(found.front());
    for (std::size_t i = 1; i < found.size(); ++i) {
        // Compares with the previous value found, not the last one kept: 5, 5, 7, 5 becomes 5, 7,
        // 5.
        if (!within(found[i] - found[i - 1])) values.push_back(found[i]);
    }
    return true;
}

}  // namespace

bool CSegmentLine2d::GetY(double x, std::vector<double>& values) const {
    return collectY(*m_points, x, false, values);
}

bool CSegmentLine2d::GetFirstY(double x, std::vector<double>& values) const {
    return collectY(*m_points, x, true, values);
}

// The first covering segment decides, and a vertical one gives the level of its start vertex. When
// no segment covers x, `y` is not written.
bool GetGroundLineY(const CSegmentLine2d& line, double x, double& y) {
    const std::vector<CPoint2d>& points = line.GetPoints();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CPoint2d& a = points[i - 1];
        const CPoint2d& b = points[i];
        if (!covers(a, b, x)) continue;
        y = within(b.x - a.x) ? a.y : valueAt(a, b, x);
        return true;
    }
    return false;
}

}  // namespace kest::geometry
