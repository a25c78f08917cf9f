#include "platform/db/entities/ModelerEntity.h"

#include "platform/db/database/Database.h"
#include "platform/db/entities/imp/FacetedBodySat.h"
#include "platform/db/entities/imp/ModelerBinary.h"
#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

namespace platform::db {

// A faceted body read as text goes to the store of a later version as a body made here.
std::string ModelerEntity::madeModelerBinary(const std::string& date) const {
    if (!keepsReadData()) return SabOf(FacetedBodyRecords(madeFacets()), date);
    const std::optional<FacetedBody> facets = readFacets();
    return facets ? SabOf(FacetedBodyRecords(*facets), date) : std::string();
}

bool ModelerEntity::keepsTextOnly() const {
    return keepsReadData() && !ModelerText(m_modelerData).empty() && !readFacets();
}

std::optional<FacetedBody> ModelerEntity::readFacets() const {
    if (!keepsReadData()) return std::nullopt;
    return FacetsOfModelerData(m_modelerData);
}

// The store keeps the bytes as read; the body's moves since go with what is read of them.
std::optional<FacetedBody> ModelerEntity::facetsOfReadBody() const {
    if (std::optional<FacetedBody> held = readFacets()) return held;
    if (!keepsReadData() || database() == nullptr) return std::nullopt;
    const std::optional<std::string> bytes = StoredBytesOf(*database(), objectId().handle());
    const std::optional<std::string> text =
        bytes && !bytes->empty() ? SatOfModelerBinary(*bytes) : std::nullopt;
    std::optional<FacetedBody> facets = text ? FacetsOfModelerText(*text) : std::nullopt;
    if (facets)
        for (AcGePoint3d& point : facets->points) point.transformBy(m_storedDataMove);
    return facets;
}

Acad::ErrorStatus ModelerEntity::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!keepsReadData()) return transformMadeBody(matrix);
    if (const std::optional<Acad::ErrorStatus> stored =
            MoveStoredData(*this, matrix, m_storedDataMove))
        return *stored;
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
    WriteStoredDataMove(filer, m_storedDataMove);
    if (!keepsReadData()) writeMadeBody(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ModelerEntity::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    ReadPairs(filer, m_modelerData);
    ReadStoredDataMove(filer, m_storedDataMove);
    if (!keepsReadData()) readMadeBody(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ModelerEntity::dxfInFields(AcDbDxfFiler* filer) {
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    m_modelerData.clear();
    m_storedDataMove.setToIdentity();
    KeepRemaining(filer, m_modelerData);
    return es == Acad::eOk ? filer->filerStatus() : es;
}

// Later versions name no history (290) and a null identity here, and hold the data in the
// file's store.
Acad::ErrorStatus ModelerEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    const AcDb::AcDbDwgVersion version = WrittenVersion(filer);
    if (keepsReadData()) {
        const bool toStore = version >= AcDb::kDHL_1027 && readFacets().has_value();
        PutPairs(filer, toStore ? WithoutModelerText(m_modelerData) : m_modelerData);
        return filer->filerStatus();
    }
    filer->writeString(AcDb::kDxfSubclass, L"AcDbModelerGeometry");
    filer->writeInt16(AcDb::kDxfInt16, 1);
    if (version >= AcDb::kDHL_1027) {
        WriteModelerStoreMark(filer);
    } else {
        PutPairs(filer, ModelerGroups(SatOf(FacetedBodyRecords(madeFacets()))));
    }
    writeKindGroups(filer);
    return filer->filerStatus();
}

}  // namespace platform::db
