#include "geometry/curves/imp/SegmentDistance3d.h"

namespace kest::geometry {

namespace {

bool inside(double value, double band) { return value < band && value > -band; }

// sN/sD clamped to [0, 1] once the other parameter has been clamped to an end; `numerator`
// is the unclamped numerator over the first segment's squared length `a`.
void clampAgainst(double numerator, double a, double& sN, double& sD) {
    if (numerator < 0.0) {
        sN = 0.0;
    } else if (numerator > a) {
        sN = sD;
    } else {
        sN = numerator;
        sD = a;
    }
}

}  // namespace

SegmentApproach ClosestApproach(const CPoint3d& p0, const CPoint3d& p1, const CPoint3d& q0,
                                const CPoint3d& q1, double small) {
    const CVector3d u = p1 - p0;
    const CVector3d v = q1 - q0;
    const CVector3d w = p0 - q0;
    const double a = u.dotProduct(u);
    const double b = u.dotProduct(v);
    const double c = v.dotProduct(v);
    const double d = u.dotProduct(w);
    const double f = v.dotProduct(w);
    const double den = a * c - b * b;

    double sN = 0.0;
    double sD = 1.0;
    double tN = f;
    double tD = c;
    if (inside(c, small)) {
        // The second segment is a point: the first one's parameter is its projection, which
        // the parallel case below would leave at 0.
        tN = 0.0;
        tD = 1.0;
        clampAgainst(-d, a, sN, sD);
    } else if (!inside(den, small)) {
        sD = tD = den;
        sN = b * f - c * d;
        tN = a * f - b * d;
        if (sN < 0.0) {
            sN = 0.0;
            tN = f;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = f + b;
            tD = c;
        }
    }
    if (tN < 0.0) {
        tN = 0.0;
        clampAgainst(-d, a, sN, sD);
    } else if (tN > tD) {
        tN = tD;
        clampAgainst(b - d, a, sN, sD);
    }

    SegmentApproach result;
    result.s = inside(sN, small) ? 0.0 : sN / sD;
    result.t = inside(tN, small) ? 0.0 : tN / tD;
    result.gap = w + u * result.s - v * result.t;
    return result;
}

}  // namespace kest::geometry
