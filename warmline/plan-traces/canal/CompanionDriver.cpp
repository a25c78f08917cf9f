/*
 * Builds, rewrites and reads back the single polyline that stands for a companion. Drawing makes a
 * new polyline and hands it to model space, while writing and reading work on an entity the caller
 * already holds and refuse one that is not a polyline. Drawing and writing share one helper for
 * adding vertices.
 */
#include "warmline/plan-traces/canal/CompanionDriver.h"

#include <memory>

#include "platform/db/entities/Polyline.h"
#include "plinth/database/SpaceEntities.h"

namespace wl::plan {

namespace {

// Stops at the first refused vertex, so on false the polyline may hold only part of the points.
bool AddVertices(AcDbPolyline& polyline, const AcGePoint2dArray& vertices) {
    for (int i = 0; i < vertices.length(); ++i)
        if (polyline.addVertexAt(static_cast<unsigned int>(i), vertices[i]) != Acad::eOk)
            return false;
    return true;
}

}  // namespace

bool DrawCompanionPolyline(const AcGePoint2dArray& vertices, bool closed,
                           const CEntOptItem& options, AcDbObjectId& id) {
    auto polyline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(vertices.length()));
    if (!AddVertices(*polyline, vertices) || polyline->setClosed(closed) != Acad::eOk) return false;
    // The options go on before the polyline joins the drawing, so a refusal here just lets the
    // unique_ptr delete it.
    if (!options.ApplyOptions(polyline.get())) return false;
    if (cmnAcadDB::addToModelSpace(polyline.get(), id) != Acad::eOk) return false;
    // The drawing owns it now.
    polyline.release();
    return true;
}

bool WritePolylineVertices(AcDbEntity* entity, const AcGePoint2dArray& vertices, bool closed) {
    AcDbPolyline* polyline = AcDbPolyline::cast(entity);
    if (polyline == nullptr) return false;
    // Taken from the end, so no remaining vertex changes its index.
    while (polyline->numVerts() > 0)
        if (polyline->removeVertexAt(polyline->numVerts() - 1) != Acad::eOk) return false;
    return AddVertices(*polyline, vertices) && polyline->setClosed(closed) == Acad::eOk;
}

bool ReadPolylineVertices(const AcDbEntity* entity, AcGePoint2dArray& vertices) {
    const AcDbPolyline* polyline = AcDbPolyline::cast(entity);
    if (polyline == nullptr) return false;
    // Emptied only after the cast has succeeded, so another kind of entity leaves the caller's
    // points alone.
    vertices.setLogicalLength(0);
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d point;
        if (polyline->getPointAt(i, point) != Acad::eOk) return false;
        vertices.append(point);
    }
    return true;
}

}  // namespace wl::plan
