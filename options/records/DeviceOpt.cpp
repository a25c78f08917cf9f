#include "options/records/DeviceOpt.h"

#include <memory>

#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/ObjectIterator.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Material.h"

CDeviceOpt::CDeviceOpt() {
    layer = markerText;
    linetype = L"ByBlock";
    color = 0;
    lineWeight = AcDb::kLnWtByBlock;
}

namespace {
constexpr const wchar_t* kMaterialField = L"material";
constexpr const wchar_t* kBlockMaterial = L"ByBlock";
}  // namespace

CString CDeviceOpt::ToString() const {
    const CString entity = CEntOptItem::ToString();
    if (materialName == kBlockMaterial) return entity;
    options::FieldWriter writer;
    CString material = materialName;
    writer(kMaterialField, material);
    return entity + writer.Result();
}

void CDeviceOpt::FromString(const CString& text) {
    CEntOptItem::FromString(text);
    options::FieldReader reader(text);
    reader(kMaterialField, materialName);
}

bool CDeviceOpt::ApplyOptions(AcDbEntity* entity, AcDbDatabase* database) const {
    return ApplyRestoring(entity, database, true, [&](AcDbDatabase* target) {
        AcDbObjectId layerId;
        if (FindOrCreateLayer(layerConfig, layerId, *target) != Acad::eOk ||
            !ApplyTo(entity, layerId, target))
            return false;
        const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
        if (!toSubEntities || reference == nullptr) return true;
        // The attributes of a block reference are entities of their own.
        std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
        for (; attributes && !attributes->done(); attributes->step()) {
            AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForWrite);
            if (attribute.openStatus() != Acad::eOk ||
                !ApplyTo(attribute.object(), layerId, target))
                return false;
        }
        return true;
    });
}

bool CDeviceOpt::ApplyTo(AcDbEntity* entity, AcDbObjectId layerId, AcDbDatabase* database) const {
    if (entity->setLayer(layerId, false, true) != Acad::eOk ||
        entity->setColorIndex(color, false) != Acad::eOk ||
        entity->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight), false) != Acad::eOk)
        return false;
    ApplyLinetype(entity, database);
    if (entity->setLinetypeScale(linetypeScale, false) != Acad::eOk) return false;
    AcDbObjectId material = materialId;
    if (materialByName)
        material = platform::db::FindMaterial(database, materialName);
    else if (material.isNull())
        material = platform::db::FindMaterial(database, L"ByBlock");
    return !material.isNull() && entity->setMaterial(material, false) == Acad::eOk;
}

bool CDeviceOpt::LoadByObject(AcDbEntity* entity) {
    if (entity == nullptr) return false;
    layer = entity->layer().kwszPtr();
    color = entity->colorIndex();
    lineWeight = entity->lineWeight();
    linetype = entity->linetype().kwszPtr();
    linetypeScale = entity->linetypeScale();
    materialName = entity->material().kwszPtr();
    materialId = entity->materialId();
    return true;
}
