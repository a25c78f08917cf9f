#include "options/records/DeviceOpt.h"

#include "options/layers/LayerOptHolder.h"

CDeviceOpt::CDeviceOpt() {
    layer = markerText;
    linetype = L"ByBlock";
    color = 0;
    lineWeight = AcDb::kLnWtByBlock;
}

bool CDeviceOpt::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    return ApplyRestoring(entity, database, true, [&](AcDbDatabase* target) {
        AcDbObjectId layerId;
        if (CLayerOptHolder::CreateLayer(layer, layerConfig, layerId, target) != Acad::eOk ||
            entity->setLayer(layerId, toSubEntities, true) != Acad::eOk ||
            entity->setColorIndex(color, toSubEntities) != Acad::eOk ||
            entity->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight), toSubEntities) !=
                Acad::eOk)
            return false;
        ApplyLinetype(entity, target);
        return entity->setLinetypeScale(linetypeScale, toSubEntities) == Acad::eOk;
    });
}

bool CDeviceOpt::LoadByObject(AcDbEntity* entity) {
    if (entity == nullptr) return false;
    layer = entity->layer().kwszPtr();
    color = entity->colorIndex();
    lineWeight = entity->lineWeight();
    linetype = entity->linetype().kwszPtr();
    linetypeScale = entity->linetypeScale();
    return true;
}
