/*
 * Carries plan geometry between drawing entities, geometry-library lines and kernel composite
 * curves, vertex by vertex, with arcs held as bulges: the tangent of a quarter of the included
 * angle, positive when counter-clockwise. Overloads towards AcDbPolyline funnel into two loops,
 * one over ILineServices that keeps bulges and one over bare points that writes straight segments.
 * Both refuse unsuitable input before they reset the target, but a failure inside the loop leaves
 * it partly filled. The closed flag of a polyline is neither read nor set here.
 */
#include "plinth/geometry2d/GeomConversions.h"

#include <cmath>
#include <numbers>

#include "common/text/Compare.h"

namespace geometry {

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CPoint3d;

AcGePoint2d Plan(const CPoint2d& point) { return AcGePoint2d(point.x, point.y); }
CPoint2d Plan(const AcGePoint3d& point) { return CPoint2d(point.x, point.y); }
CPoint2d Plan(const AcGePoint2d& point) { return CPoint2d(point.x, point.y); }

}  // namespace

bool AsKeGePolyline(const AcDbPolyline& polyline, kest::geometry::CPolyline& target) {
    target.Clear();
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        if (polyline.getPointAt(i, point) != Acad::eOk ||
            polyline.getBulgeAt(i, bulge) != Acad::eOk)
            return false;
        target.AddVertex(Plan(point), bulge, false);
    }
    // The vertices go in with false and one Recalc follows the whole batch, while the line and arc
    // overloads pass true and call none. Keep the flag and the call in step when changing either.
    target.Recalc();
    return true;
}

bool AsKeGePolyline(const AcDbLine& line, kest::geometry::CPolyline& target) {
    target.Clear();
    target.AddVertex(Plan(line.startPoint()), 0.0, true);
    target.AddVertex(Plan(line.endPoint()), 0.0, true);
    return true;
}

bool AsKeGePolyline(const AcDbArc& arc, kest::geometry::CPolyline& target) {
    target.Clear();
    AcGePoint3d start, end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    const AcGePoint3d center = arc.center();
    const AcGeVector2d r(start.x - center.x, start.y - center.y);
    const AcGeVector2d s(end.x - center.x, end.y - center.y);
    // The signed angle from start to end radius comes out between -pi and pi, so a negative one is
    // turned into the counter-clockwise sweep. Start (1,0) and end (0,1) about the origin give
    // pi/2 and a bulge of tan(pi/8), about 0.414; with the end at (0,-1), -pi/2 becomes 3pi/2 and
    // the bulge about 2.414.
    double included = std::atan2(r.x * s.y - r.y * s.x, r.dotProduct(s));
    if (included < 0.0) included += 2.0 * std::numbers::pi;
    const double bulge = std::tan(included / 4.0);
    target.AddVertex(Plan(start), bulge, true);
    target.AddVertex(Plan(end), bulge, true);
    return true;
}

bool AsKeGeSegmentLine(const AcDbPolyline& polyline, kest::geometry::CSegmentLine2d& target) {
    target.Clear();
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d point;
        if (polyline.getPointAt(i, point) != Acad::eOk) return false;
        target.Append(Plan(point));
    }
    return true;
}

void AsKeGeSegmentLine2d(const kest::geometry::CSegmentLine3d& line,
                         kest::geometry::CSegmentLine2d& target) {
    for (const CPoint3d& point : line.GetPoints()) target.Append(CPoint2d(point.x, point.y));
}

void AsAcDbLine(const kest::geometry::CLineSegment2d& segment, AcDbLine& target) {
    const CPoint2d start = segment.startPoint();
    const CPoint2d end = segment.endPoint();
    target.setStartPoint(AcGePoint3d(start.x, start.y, 0.0));
    target.setEndPoint(AcGePoint3d(end.x, end.y, 0.0));
}

bool AsAcDbPolyline(const kest::geometry::ILineServices& line, AcDbPolyline& target) {
    // Tested before the reset, so that a refused line does not cost the target its old vertices.
    if (cmnCommonFuncs::isZero(line.GetLength())) return false;
    target.reset(false, 0);
    for (unsigned i = 0; i < line.GetVertexCount(); ++i) {
        CPoint2d point;
        double bulge = 0.0;
        if (!line.GetVertexInfo(i, point, bulge)) return false;
        if (target.addVertexAt(i, Plan(point), bulge, -1.0, -1.0) != Acad::eOk) return false;
    }
    return true;
}

bool AsAcDbPolyline(const kest::geometry::CPolyline& line, AcDbPolyline& target) {
    // The cast picks the interface overload; without it this function would call itself for ever.
    return AsAcDbPolyline(static_cast<const kest::geometry::ILineServices&>(line), target);
}

bool AsAcDbPolyline(const std::vector<CPoint2d>& points, AcDbPolyline& target) {
    if (points.size() < 2) return false;
    target.reset(false, 0);
    for (size_t i = 0; i < points.size(); ++i)
        if (target.addVertexAt(static_cast<unsigned int>(i), Plan(points[i]), 0.0, -1.0, -1.0) !=
            Acad::eOk)
            return false;
    return true;
}

bool AsAcDbPolyline(const kest::geometry::CSegmentLine2d& line, AcDbPolyline& target) {
    return AsAcDbPolyline(line.GetPoints(), target);
}

bool AsAcDbPolyline(const kest::geometry::CSegmentLine3d& line, AcDbPolyline& target) {
    if (cmnCommonFuncs::isZero(line.GetLength())) return false;
    kest::geometry::CSegmentLine2d plan;
    // The helper appends without clearing, which is right here because plan starts empty.
    AsKeGeSegmentLine2d(line, plan);
    return AsAcDbPolyline(plan, target);
}

bool PolylineToCurve(AcDbPolyline* polyline, AcGeCompositeCurve2d*& curve) {
    if (polyline == nullptr) return false;
    AcGeVoidPointerArray pieces;
    // Stops one short of the vertex count, so a closed polyline of 4 vertices yields 3 pieces and
    // the closing segment is left out. Segments that are neither line nor arc, such as those
    // between coincident points, add no piece.
    for (unsigned int i = 0; i + 1 < polyline->numVerts(); ++i) {
        switch (polyline->segType(i)) {
            case AcDbPolyline::kLine: {
                auto* line = new AcGeLineSeg2d;
                polyline->getLineSegAt(i, *line);
                pieces.append(line);
                break;
            }
            case AcDbPolyline::kArc: {
                auto* arc = new AcGeCircArc2d;
                polyline->getArcSegAt(i, *arc);
                pieces.append(arc);
                break;
            }
            default:
                break;
        }
    }
    // Overwrites the caller's pointer without freeing what it held. The pieces were allocated
    // above and are deleted only after the composite has been built from them.
    curve = new AcGeCompositeCurve2d(pieces);
    for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcGeCurve2d*>(pieces[i]);
    return true;
}

bool CurveToPolyline(AcDbPolyline* target, const AcGeCompositeCurve2d* curve) {
    if (target == nullptr) return false;
    // Removing from the back keeps the remaining indices valid. The old vertices go before the
    // curve is looked at, so a null curve ends with true and no new vertices, and an unsupported
    // piece leaves only the vertices of the pieces before it.
    for (unsigned int i = target->numVerts(); i > 0; --i) target->removeVertexAt(i - 1);
    AcGeVoidPointerArray pieces;
    if (curve != nullptr) curve->getCurveList(pieces);
    for (int i = 0; i < pieces.length(); ++i) {
        const auto* piece = static_cast<const AcGeCurve2d*>(pieces[i]);
        if (piece == nullptr) continue;
        AcGePoint2d start, end;
        double bulge = 0.0;
        if (piece->isKindOf(AcGe::kLineSeg2d)) {
            const auto* line = static_cast<const AcGeLineSeg2d*>(piece);
            start = line->startPoint();
            end = line->endPoint();
        } else if (piece->isKindOf(AcGe::kCircArc2d)) {
            const auto* arc = static_cast<const AcGeCircArc2d*>(piece);
            start = arc->startPoint();
            end = arc->endPoint();
            // The angles give the size of the sweep and the direction gives the sign: a quarter
            // circle becomes 0.414, or -0.414 when clockwise.
            bulge = std::tan((arc->endAng() - arc->startAng()) / 4.0);
            if (arc->isClockWise()) bulge = -bulge;
        } else {
            return false;
        }
        // Only the first piece supplies its start; later ones are taken to begin where the one
        // before ended. The bulge goes on the last vertex present, the one that starts this piece,
        // so it must be set before the end vertex is added.
        if (target->numVerts() == 0) target->addVertexAt(0, start, 0.0, -1.0, -1.0);
        target->setBulgeAt(target->numVerts() - 1, bulge);
        target->addVertexAt(target->numVerts(), end, 0.0, -1.0, -1.0);
    }
    target->setElevation(0.0);
    return true;
}

}  // namespace geometry
