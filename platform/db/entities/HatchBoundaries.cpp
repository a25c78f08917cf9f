// Hatch loops taken from boundary entities by id, their removal and the hatch's associative
// flag.

#include <numbers>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"

namespace {

using platform::db::HatchEdge;
using platform::db::HatchLoop;

// Entities give angles in radians while an edge holds degrees, so an arc ending at pi / 2 is kept
// with an endAngle of 90.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// Drops the height, since a loop holds plane coordinates only and the hatch's own elevation places
// it.
AcGePoint2d Flat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

bool InPlan(const AcGeVector3d& normal) { return normal.isParallelTo(AcGeVector3d::kZAxis); }

// Fills the loop with the polyline's vertices and bulges in their order. The polyline's own closed
// state is not read: the loop keeps its default of closed, so the last vertex joins the first.
Acad::ErrorStatus PolylineLoop(const AcDbPolyline& polyline, HatchLoop& loop) {
    if (!InPlan(polyline.normal()) || polyline.numVerts() < 2) return Acad::eInvalidInput;
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        platform::db::HatchVertex vertex;
        polyline.getPointAt(i, vertex.point);
        polyline.getBulgeAt(i, vertex.bulge);
        if (vertex.bulge != 0.0) loop.hasBulges = 1;
        loop.vertices.push_back(vertex);
    }
    // Added to the caller's flags rather than replacing them; isPolyline() and so getLoopAt() go
    // by this bit.
    loop.flags |= AcDbHatch::kPolyline;
    return Acad::eOk;
}

// One edge of the entity; false for a kind no edge stands for or one off the plan.
bool EdgeOf(const AcDbEntity& entity, HatchEdge& edge) {
    if (const AcDbLine* line = AcDbLine::cast(&entity)) {
        edge.type = 1;
        edge.point = Flat(line->startPoint());
        edge.second = Flat(line->endPoint());
        return true;
    }
    if (const AcDbArc* arc = AcDbArc::cast(&entity)) {
        if (!InPlan(arc->normal())) return false;
        edge.type = 2;
        edge.point = Flat(arc->center());
        edge.size = arc->radius();
        edge.startAngle = arc->startAngle() * kDegrees;
        edge.endAngle = arc->endAngle() * kDegrees;
        return true;
    }
    if (const AcDbCircle* circle = AcDbCircle::cast(&entity)) {
        if (!InPlan(circle->normal())) return false;
        edge.type = 2;
        edge.point = Flat(circle->center());
        edge.size = circle->radius();
        // The start angle stays at its default of 0, so the edge runs the full turn from 0 to 360.
        edge.endAngle = 360.0;
        return true;
    }
    if (const AcDbEllipse* ellipse = AcDbEllipse::cast(&entity)) {
        if (!InPlan(ellipse->normal())) return false;
        double start = 0.0, end = 0.0;
        ellipse->getStartParam(start);
        ellipse->getEndParam(end);
        edge.type = 3;
        edge.point = Flat(ellipse->center());
        // The axis is a vector from the centre, not a point, and its length is the major radius
        // that the ratio in size refers to.
        edge.second = AcGePoint2d(ellipse->majorAxis().x, ellipse->majorAxis().y);
        edge.size = ellipse->radiusRatio();
        // These are the ellipse's parameters, not true angles, turned into degrees like an arc's:
        // a parameter of pi becomes 180.
        edge.startAngle = start * kDegrees;
        edge.endAngle = end * kDegrees;
        return true;
    }
    return false;
}

}  // namespace

// Gathers everything in a local loop and adds it to the hatch as the last step, so an id that
// fails halfway leaves the hatch's loops as they were.
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType,
                                        const AcDbObjectIdArray& boundaryIds) {
    if (boundaryIds.isEmpty() || !normal().isParallelTo(AcGeVector3d::kZAxis))
        return Acad::eInvalidInput;
    HatchLoop loop;
    loop.flags = loopType;
    for (const AcDbObjectId& id : boundaryIds) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) return entity.openStatus();
        if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity.object())) {
            // A polyline makes a whole loop by itself and cannot be mixed with edges, so it must
            // be the one id given.
            if (boundaryIds.length() != 1) return Acad::eInvalidInput;
            if (const Acad::ErrorStatus es = PolylineLoop(*polyline, loop); es != Acad::eOk)
                return es;
        } else {
            HatchEdge edge;
            if (!EdgeOf(*entity.object(), edge)) return Acad::eInvalidInput;
            loop.edges.push_back(std::move(edge));
        }
        // Sources follow the order of the ids, one for each boundary entity.
        loop.sources.push_back(id);
    }
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    m_fields.loops.push_back(std::move(loop));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int loopIndex) {
    if (loopIndex < 0 || loopIndex >= numLoops()) return Acad::eInvalidIndex;
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    // Later loops move down by one: after removing loop 1 of three, the former loop 2 is loop 1.
    // Code removing several by index should go from the highest down.
    m_fields.loops.erase(m_fields.loops.begin() + loopIndex);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setAssociative(bool associative) {
    if (const Acad::ErrorStatus es = assertPatternEditable(); es != Acad::eOk) return es;
    m_fields.associative = associative ? 1 : 0;
    return Acad::eOk;
}
