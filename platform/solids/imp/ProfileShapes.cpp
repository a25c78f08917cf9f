/*
 * Turns drawing entities into wires and faces of the modeler. An entity is first cut into pieces
 * in world coordinates, each a line or an arc through three points, and the pieces are joined in
 * order into one wire; a full circle skips this and becomes a single edge. FaceOf fills the wire
 * from WireOf once IsClosedProfile has ruled out open outlines. Failures, including the modeler's
 * exceptions, come back as an empty optional.
 */
#include "platform/solids/imp/ProfileShapes.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <cmath>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Region.h"
#include "platform/solids/imp/GeometryBridge.h"

namespace platform::solids {

namespace {

// A straight piece, or an arc through `through`.
struct Piece {
    AcGePoint3d from;
    AcGePoint3d to;
    std::optional<AcGePoint3d> through;
};

// The middle of the arc a bulge makes on a chord, in the chord's plane: a positive bulge
// turns anticlockwise, its arc to the right of the chord.
AcGePoint2d BulgeMiddle(const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
    // The arc's height is bulge times half the chord, and left is as long as the chord. From (0,0)
    // to (2,0) with bulge 1, left is (0,2) and the result (1,-1), the lowest point of a half
    // circle.
    const AcGeVector2d chord = to - from;
    const AcGeVector2d left(-chord.y, chord.x);
    return from + chord / 2.0 - left * (bulge / 2.0);
}

// The pieces of a plane outline given in the coordinates of its normal.
void AddPlanePiece(std::vector<Piece>& pieces, const AcGePoint2d& from, const AcGePoint2d& to,
                   double bulge, const AcGeVector3d& normal, double elevation) {
    const auto world = [&](const AcGePoint2d& point) {
        return platform::db::OcsToWcs(AcGePoint3d(point.x, point.y, elevation), normal);
    };
    Piece piece{world(from), world(to), std::nullopt};
    // Without a bulge the middle would lie on the chord, and three points in a line define no arc.
    if (bulge != 0.0) piece.through = world(BulgeMiddle(from, to, bulge));
    pieces.push_back(piece);
}

// A kind not handled here yields an empty list, which WireOf reports as no outline.
std::vector<Piece> PiecesOf(const AcDbEntity& entity) {
    std::vector<Piece> pieces;
    if (const auto* line = AcDbLine::cast(&entity)) {
        pieces.push_back({line->startPoint(), line->endPoint(), std::nullopt});
    } else if (const auto* arc = AcDbArc::cast(&entity)) {
        double start = 0.0, end = 0.0;
        AcGePoint3d from, to, middle;
        arc->getStartParam(start);
        arc->getEndParam(end);
        arc->getStartPoint(from);
        arc->getEndPoint(to);
        // The two ends alone fit both arcs of the circle; a point between them settles which one
        // is meant.
        arc->getPointAtParam((start + end) / 2.0, middle);
        pieces.push_back({from, to, middle});
    } else if (const auto* polyline = AcDbPolyline::cast(&entity)) {
        const unsigned int count = polyline->numVerts();
        // Four vertices make four sides when closed and three when open. With no vertices count -
        // 1 wraps to a huge unsigned number, so the loop also tests count > 1.
        const unsigned int sides = polyline->isClosed() ? count : count - 1;
        for (unsigned int v = 0; count > 1 && v < sides; ++v) {
            AcGePoint2d from, to;
            double bulge = 0.0;
            polyline->getPointAt(v, from);
            polyline->getPointAt((v + 1) % count, to);
            polyline->getBulgeAt(v, bulge);
            // Repeated vertices are passed over, since no edge can be made between equal points.
            if (from != to)
                AddPlanePiece(pieces, from, to, bulge, polyline->normal(), polyline->elevation());
        }
    } else if (const auto* region = AcDbRegion::cast(&entity)) {
        for (const auto& segment : region->outline())
            AddPlanePiece(pieces, segment.line().startPoint(), segment.line().endPoint(),
                          segment.bulge(), region->normal(), region->elevation());
    }
    return pieces;
}

std::optional<TopoDS_Wire> CircleWire(const AcDbCircle& circle) {
    const gp_Circ shape(gp_Ax2(ToPnt(circle.center()), ToDir(circle.normal())), circle.radius());
    BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(shape).Edge());
    if (!wire.IsDone()) return std::nullopt;
    return wire.Wire();
}

}  // namespace

std::optional<TopoDS_Wire> WireOf(const AcDbEntity& entity) {
    try {
        // An arc can pass the circle cast too. It is sent on to PiecesOf, or it would come out as
        // a full circle.
        if (const auto* circle = AcDbCircle::cast(&entity);
            circle != nullptr && AcDbArc::cast(&entity) == nullptr)
            return CircleWire(*circle);
        const std::vector<Piece> pieces = PiecesOf(entity);
        if (pieces.empty()) return std::nullopt;
        BRepBuilderAPI_MakeWire wire;
        for (const Piece& piece : pieces) {
            if (piece.through) {
                const GC_MakeArcOfCircle arc(ToPnt(piece.from), ToPnt(*piece.through),
                                             ToPnt(piece.to));
                if (!arc.IsDone()) return std::nullopt;
                wire.Add(BRepBuilderAPI_MakeEdge(arc.Value()).Edge());
            } else {
                wire.Add(BRepBuilderAPI_MakeEdge(ToPnt(piece.from), ToPnt(piece.to)).Edge());
            }
            // Checked after each piece, because a piece that does not touch the wire built so far
            // makes the whole outline unusable.
            if (!wire.IsDone()) return std::nullopt;
        }
        return wire.Wire();
    } catch (const Standard_Failure&) {
        return std::nullopt;
    }
}

// A line gets no normal, since no single plane holds it.
std::optional<AcGeVector3d> NormalOf(const AcDbEntity& entity) {
    if (const auto* region = AcDbRegion::cast(&entity)) return region->normal();
    if (const auto* polyline = AcDbPolyline::cast(&entity)) return polyline->normal();
    if (const auto* circle = AcDbCircle::cast(&entity)) return circle->normal();
    return std::nullopt;
}

bool IsClosedProfile(const AcDbEntity& entity) {
    if (AcDbRegion::cast(&entity) != nullptr) return true;
    const auto* curve = AcDbCurve::cast(&entity);
    return curve != nullptr && curve->isClosed();
}

std::optional<TopoDS_Face> FaceOf(const AcDbEntity& entity) {
    if (!IsClosedProfile(entity)) return std::nullopt;
    const std::optional<TopoDS_Wire> wire = WireOf(entity);
    if (!wire) return std::nullopt;
    try {
        // The flag accepts plane outlines only, so a wire that leaves its plane gives no face.
        BRepBuilderAPI_MakeFace face(*wire, true);
        if (!face.IsDone()) return std::nullopt;
        // An outline that runs back on itself encloses nothing.
        GProp_GProps properties;
        BRepGProp::SurfaceProperties(face.Face(), properties);
        // Mass() is the area here, as SurfaceProperties filled the object.
        if (std::fabs(properties.Mass()) <= gp::Resolution()) return std::nullopt;
        return face.Face();
    } catch (const Standard_Failure&) {
        return std::nullopt;
    }
}

}  // namespace platform::solids
