/*
 * Keeps one wide polyline in step with a growing or changing path. DrawPathPolyline first has
 * Redraw rework the entity of the given id in place; if that fails, it erases the entity, adds a
 * new polyline and hands the new id back through the same argument. A caller can therefore pass
 * one id variable from pick to pick, null at first.
 */
#include "warmline/plan-model/PathPreview.h"

#include <algorithm>
#include <memory>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"

namespace wl {

namespace {

constexpr double kPreviewWidth = 2.5;

// The drawn preview made to run through the points: the vertices it shares with them from
// its start are kept, so that a path grown by a pick costs only the new ones.
bool Redraw(const AcArray<AcGePoint2d>& points, const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk) return false;
    const auto count = static_cast<unsigned int>(points.length());
    unsigned int kept = 0;
    // Coordinates are compared exactly. With 3 vertices drawn and 5 points that begin with the
    // same 3, kept ends at 3 and two vertices are added.
    for (AcGePoint2d at; kept < std::min(count, polyline->numVerts()); ++kept)
        if (polyline->getPointAt(kept, at) != Acad::eOk ||
            at.x != points[static_cast<int>(kept)].x || at.y != points[static_cast<int>(kept)].y)
            break;
    if (polyline->reset(true, kept) != Acad::eOk) return false;
    for (unsigned int i = kept; i < count; ++i)
        if (polyline->addVertexAt(i, points[static_cast<int>(i)]) != Acad::eOk) return false;
    return polyline->setConstantWidth(kPreviewWidth) == Acad::eOk;
}

}  // namespace

bool EraseEntity(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    return entity.openStatus() == Acad::eOk && entity->erase() == Acad::eOk;
}

bool DrawPathPolyline(const AcArray<AcGePoint2d>& points, AcDbObjectId& id) {
    if (!id.isNull() && Redraw(points, id)) return true;
    // Redraw has closed the entity by now, so it can be opened again for erasing.
    if (!id.isNull()) EraseEntity(id);
    id = AcDbObjectId::kNull;
    auto polyline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.length()));
    for (int i = 0; i < points.length(); ++i)
        polyline->addVertexAt(static_cast<unsigned int>(i), points[i]);
    polyline->setConstantWidth(kPreviewWidth);
    if (cmnAcadDB::addToModelSpace(polyline.get(), id) != Acad::eOk) return false;
    // Once added, the polyline belongs to the database; before that, a failed add leaves it to the
    // unique_ptr to free.
    polyline.release();
    return true;
}

}  // namespace wl
