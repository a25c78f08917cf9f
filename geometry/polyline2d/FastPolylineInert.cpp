// The operations of the line interface that the fast polyline leaves out: it exists for the
// distance and parameter queries, and nothing asks it for the others.
#include "geometry/polyline2d/FastPolyline.h"

namespace kest::geometry {

// CutByPoints of the base interface asks this first, so on a fast polyline it returns false before
// it touches its output.
bool CFastPolyline::GetParamAtPoint(const CPoint2d&, double&, const CTol&) const { return false; }

// CutByParams looks up its start point here, so it gives up before clearing `out`. CutByDist ends
// the same way, although GetParamAtDist itself works for this line.
bool CFastPolyline::GetPointAtParam(double, CPoint2d&) const { return false; }

bool CFastPolyline::GetFirstDeriv(double, CVector2d&, const CTol&) const { return false; }

bool CFastPolyline::GetFirstDeriv(const CPoint2d&, CVector2d&, const CTol&) const { return false; }

bool CFastPolyline::GetFirstDerivByDist(const double&, CVector2d&) const { return false; }

bool CFastPolyline::GetSecondDeriv(const CPoint2d&, CVector2d&) const { return false; }

bool CFastPolyline::GetBounds(CExtents&) const { return false; }

// The vector is not even cleared, so crossings from an earlier call stay in it; go by the return
// value.
bool CFastPolyline::IntersectWith(const CPolyline&, std::vector<CPoint2d>&, const CTol&) const {
    return false;
}

bool CFastPolyline::IntersectWith(const CSegmentLine2d&, std::vector<CPoint2d>&,
                                  const CTol&) const {
    return false;
}

bool CFastPolyline::IsOn(const CPoint2d&, const CTol&) const { return false; }

bool CFastPolyline::GetBulgeAtPoint(const CPoint2d&, double&, const CTol&) const { return false; }

bool CFastPolyline::GetBulgeToPoint(const CPoint2d&, double&, const CTol&) const { return false; }

bool CFastPolyline::GetBulgeBetweenPoints(const CPoint2d&, const CPoint2d&, double&,
                                          const CTol&) const {
    return false;
}

// A bulge is changed through SetVertexInfo instead, which also recalculates.
bool CFastPolyline::SetBulgeAt(unsigned, double) { return false; }

// IsEqual called on a fast polyline is therefore false for every argument, the line itself
// included.
bool CFastPolyline::IsEqualTo(const ILineServices&, const CTol&) const { return false; }

bool CFastPolyline::GetY(double, std::vector<double>&) const { return false; }

// GetDistPointVec supplies the running distances, paired with their vertices.
bool CFastPolyline::GetDistances(std::vector<double>&) const { return false; }

// Leaves `type` unset, whereas the base version writes kLineSeg before it returns false.
bool CFastPolyline::GetSegmentType(const CPoint2d&, const CPoint2d&, SegType&) const {
    return false;
}

void CFastPolyline::GetDistPointMap(std::map<double, CPoint2d>&) const {}

// With no return value the caller cannot tell that the vertices stayed where they were; the same
// holds for the four transforms below.
void CFastPolyline::DoTransformBy(const CMatrix2d&) {}

void CFastPolyline::DoTranslateBy(const CVector2d&) {}

void CFastPolyline::DoRotateBy(double, const CPoint2d&) {}

void CFastPolyline::DoMirror(const CLine2d&) {}

void CFastPolyline::DoScaleBy(double, const CPoint2d&) {}

void CFastPolyline::SetSize(unsigned) {}

}  // namespace kest::geometry
