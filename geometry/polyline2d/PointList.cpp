/*
 * Works on bare point lists: thinning, dropping repeats, centroid, a point-on-line test and
 * smoothing. Both thinning forms share prepare, which settles the return value and the threshold
 * before the list is touched; the smoothing itself is left to the CAD hook.
 */
#include "geometry/polyline2d/PointList.h"

#include <cmath>

#include "geometry/core/CadInterface.h"
#include "geometry/curves/LineHelpers.h"
#include "geometry/polyline2d/imp/SimplifyPnts.h"
#include "geometry/polyline2d/imp/VertexListEdits.h"

namespace kest::geometry {

namespace {

bool acceptedFactor(double factor, const CTol& tol) {
    const double e = tol.equalPoint();
    // The last two tests also admit values slightly outside the range, such as 1 plus half the
    // tolerance.
    return (factor > 0.0 && factor < 1.0) || std::fabs(factor) < e || std::fabs(factor - 1.0) < e;
}

// Common checks of both forms; true when thinning with `threshold` is still to be done.
bool prepare(const std::vector<CPoint2d>& points, double factor, const CTol& tol, bool& result,
             double& threshold) {
    // A factor of exactly 0 succeeds for a list of any size, even an empty one, and removes
    // nothing.
    result = acceptedFactor(factor, tol) && (factor == 0.0 || points.size() >= 2);
    // Two points have nothing between them to thin, so the call ends here with `result` still
    // true.
    if (!result || factor == 0.0 || points.size() < 3) return false;
    threshold = factor * GetChordDeviation(points);
    return true;
}

}  // namespace

bool SimplifyPnts(std::vector<CPoint2d>& points, double factor, const CTol& tol) {
    bool result = false;
    double threshold = 0.0;
    if (prepare(points, factor, tol, result, threshold)) SimplifyPntsImpl(points, threshold);
    return result;
}

bool SimplifyPnts(std::vector<CPoint2d>& points, const std::vector<CPoint2d>& keep, double factor,
                  const CTol& tol) {
    bool result = false;
    double threshold = 0.0;
    if (prepare(points, factor, tol, result, threshold)) SimplifyPntsImpl(points, keep, threshold);
    return result;
}

bool RemoveDuplicatePnts(std::vector<CPoint2d>& points, const CTol& tol) {
    return RemoveRepeatedVertices(points, tol);
}

CPoint2d centroid(const std::vector<CPoint2d>& points) {
    double area = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CPoint2d& p = points[i - 1];
        const CPoint2d& q = points[i];
        // For the closed square (0,0), (2,0), (2,2), (0,2) the cross terms are 0, 4, 4, 0, so area
        // is 8 and both sums are 24; 24 / (3 * 8) puts the centroid at (1,1). The opposite winding
        // flips all the signs, which cancel in the division.
        const double cross = p.x * q.y - q.x * p.y;
        area += cross;
        sx += (p.x + q.x) * cross;
        sy += (p.y + q.y) * cross;
    }
    if (area == 0.0) return CPoint2d::kOrigin;
    // area holds twice the signed area, so 6A is 3 * area.
    return CPoint2d(sx / (3.0 * area), sy / (3.0 * area));
}

bool IsOnArray(const std::vector<CPoint2d>& points, const CPoint2d& point, const CTol& tol) {
    // Starting at 1 keeps an empty list out of the loop; a single point forms no segment and
    // matches nothing, not even itself.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (IsPointOnLine(points[i - 1], points[i], point, tol.equalPoint())) return true;
    }
    return false;
}

void SmoothLine(const std::vector<CPoint2d>& points, int mode, double a, double b, double c,
                std::vector<CPoint2d>& out) {
    ICadInterface* cad = GetCADInterface();
    // The hook is checked before the mode, so without one even an unknown mode copies the points.
    if (cad == nullptr) {
        out = points;
    } else if (mode == 0) {
        cad->SmoothLineMethod0(points, a, b, c, out);
    } else if (mode == 1) {
        cad->SmoothLineMethod1(points, a, b, out);
    }
}

}  // namespace kest::geometry
