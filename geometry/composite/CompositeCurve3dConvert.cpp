// Conversions between composite curves and the 3D segment line and the plan polyline.
#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/composite/imp/CompositeArcs.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {

namespace {

CPoint3d onGround(const CPoint2d& p) { return {p.x, p.y, 0.0}; }

// The plan bulge of an arc piece from its start, middle and end: 0 where it is seen edge-on
// or its plan points lie on one line.
double planBulge(const CCircArc3d& arc) {
    const CPoint2d start = arc.start().convert2dXY();
    const CPoint2d middle = arc.middle().convert2dXY();
    const CPoint2d end = arc.finish().convert2dXY();
    if (middle.classify(start, end, CContext::gTol) == KeGe::kBetween) return 0.0;
    const CCircArc2d plan(start, middle, end);
    return plan.radius() == -1.0 ? 0.0 : plan.bulge();
}

}  // namespace

bool Segment3dToComposit(const CSegmentLine3d& line, CCompositCurve3d& curve) {
    curve.Clear();
    const std::vector<CPoint3d>& points = line.GetPoints();
    if (points.size() < 2) return false;
    for (std::size_t i = 1; i < points.size(); ++i) curve.AppendLine(points[i - 1], points[i]);
    return true;
}

bool Poly2dToComposit(const CPolyline& polyline, CCompositCurve3d& curve) {
    const unsigned count = polyline.GetVertexCount();
    if (count < 2) return false;
    curve.Clear();
    for (unsigned i = 0; i + 1 < count; ++i) {
        const ILineServices::SegType type = polyline.GetSegType(i);
        if (type == ILineServices::kLineSeg) {
            CLineSegment2d segment;
            if (!polyline.GetLineSegAt(i, segment)) return false;
            curve.AppendLine(onGround(segment.startPoint()), onGround(segment.endPoint()));
        } else if (type == ILineServices::kArcSeg) {
            CCircArc2d arc;
            if (!polyline.GetArcSegAt(i, arc)) return false;
            // The axis follows the segment's sense of turning, which a normal taken from the
            // start, the centre and the end loses from a half turn on.
            const CVector3d normal(0, 0, arc.isClockWise() ? -1.0 : 1.0);
            curve.Append(ArcFromStart(onGround(arc.startPoint()), onGround(arc.center()), normal,
                                      arc.radius(), arc.totalAngle()));
        }
    }
    return true;
}

bool CompositToSegment3d(const CCompositCurve3d& curve, CSegmentLine3d& line) {
    line.Clear();
    std::vector<CPoint3d> points;
    // A piece without ends stops the list; the points gathered up to it are kept.
    curve.GetPoints(points);
    line.Append(points);
    return true;
}

bool CCompositCurve3d::ProjectXY(CPolyline& polyline) const {
    polyline.Clear();
    CPoint2d last(0, 0);
    for (const auto& piece : *m_pieces) {
        if (const auto* arc = dynamic_cast<const CCircArc3d*>(piece.get())) {
            // An arc without a plan circle adds only its start, as the others do, so that the
            // next piece's start is not added twice.
            polyline.AddVertex(arc->start().convert2dXY(), planBulge(*arc), false);
            last = arc->finish().convert2dXY();
        } else if (const auto* line = dynamic_cast<const CLineSegment3d*>(piece.get())) {
            polyline.AddVertex(line->startPointRef().convert2dXY(), 0.0, false);
            last = line->endPointRef().convert2dXY();
        } else if (const auto* curve = dynamic_cast<const CFourOrderCurve*>(piece.get())) {
            polyline.AddVertex(curve->start().convert2dXY(), 0.0, false);
            last = curve->finish().convert2dXY();
        }
    }
    polyline.AddVertex(last, 0.0, false);
    polyline.Recalc();
    return true;
}

}  // namespace kest::geometry
