#include "warmline/plan-model/PathPreview.h"

#include <memory>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"

namespace wl {

namespace {
constexpr double kPreviewWidth = 2.5;
}  // namespace

bool EraseEntity(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    return entity.openStatus() == Acad::eOk && entity->erase() == Acad::eOk;
}

bool DrawPathPolyline(const AcArray<AcGePoint2d>& points, AcDbObjectId& id) {
    if (!id.isNull()) EraseEntity(id);
    id = AcDbObjectId::kNull;
    auto polyline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.length()));
    for (int i = 0; i < points.length(); ++i)
        polyline->addVertexAt(static_cast<unsigned int>(i), points[i]);
    polyline->setConstantWidth(kPreviewWidth);
    if (cmnAcadDB::addToModelSpace(polyline.get(), id) != Acad::eOk) return false;
    polyline.release();
    return true;
}

}  // namespace wl
