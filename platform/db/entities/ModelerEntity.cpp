#include "platform/db/entities/ModelerEntity.h"

#include "platform/db/database/Database.h"
#include "platform/db/entities/imp/FacetedBodySat.h"
#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

namespace platform::db {

std::string ModelerEntity::madeModelerBinary(const std::string& date) const {
    if (keepsReadData()) return {};
    return SabOf(FacetedBodyRecords(madeFacets()), date);
}

std::optional<FacetedBody> ModelerEntity::readFacets() const {
    if (!keepsReadData()) return std::nullopt;
    return FacetsOfModelerData(m_modelerData);
}

Acad::ErrorStatus ModelerEntity::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!keepsReadData()) return transformMadeBody(matrix);
    // Data in the file's binary store stays where it was; the layer cannot move it.
    if (database() != nullptr &&
        DatabaseAccess::dataStorage(*database()).holdsDataOf(objectId().handle()))
        return Acad::eNotApplicable;
    DxfPairs data = m_modelerData;
    std::wstring why;
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    if (!TransformModelerData(data, matrix, why)) return Acad::eNotApplicable;
    m_modelerData = std::move(data);
    return Acad::eOk;
}

Acad::ErrorStatus ModelerEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    WritePairs(filer, m_modelerData);
    if (!keepsReadData()) writeMadeBody(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ModelerEntity::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    ReadPairs(filer, m_modelerData);
    if (!keepsReadData()) readMadeBody(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ModelerEntity::dxfInFields(AcDbDxfFiler* filer) {
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    m_modelerData.clear();
    KeepRemaining(filer, m_modelerData);
    return es == Acad::eOk ? filer->filerStatus() : es;
}

// Later versions name no history (290) and a null identity here, and hold the data in the
// file's store.
Acad::ErrorStatus ModelerEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    if (keepsReadData()) {
        PutPairs(filer, m_modelerData);
        return filer->filerStatus();
    }
    const AcDb::AcDbDwgVersion version = WrittenVersion(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbModelerGeometry");
    filer->writeInt16(AcDb::kDxfInt16, 1);
    if (version >= AcDb::kDHL_1027) {
        filer->writeBool(AcDb::kDxfBool, false);
        filer->writeString(AcDb::kDxfAttributeTag, L"{00000000-0000-0000-0000-000000000000}");
    } else {
        PutPairs(filer, ModelerGroups(SatOf(FacetedBodyRecords(madeFacets()))));
    }
    writeKindGroups(filer);
    return filer->filerStatus();
}

}  // namespace platform::db
