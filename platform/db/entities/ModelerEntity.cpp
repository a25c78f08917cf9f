/*
 * Holds a body as modeler data read from a file or as one made in the drawing; whether
 * m_modelerData is empty decides which path a method takes. Read data is turned into facets on
 * request, and m_stored notes the moves of data held in the file's store. Filing writes the read
 * groups first, since on reading they tell whether a made body follows.
 */
#include "platform/db/entities/ModelerEntity.h"

#include "platform/db/database/Database.h"
#include "platform/db/entities/imp/FacetedBodySat.h"
#include "platform/db/entities/imp/ModelerBinary.h"
#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

namespace platform::db {

namespace {

std::optional<FacetedBody> FacetsOfBinary(std::string_view bytes) {
    const std::optional<std::string> text = SatOfModelerBinary(bytes);
    return text ? FacetsOfModelerText(*text) : std::nullopt;
}

}  // namespace

// A faceted body read as text goes to the store of a later version as a body made here.
std::string ModelerEntity::madeModelerBinary(const std::string& date) const {
    // Carried store data goes first: it is already in binary form, so nothing has to be built from
    // facets.
    if (carriesStoreData()) return m_stored.carried();
    if (!keepsReadData()) return SabOf(FacetedBodyRecords(madeFacets()), date);
    const std::optional<FacetedBody> facets = readFacets();
    return facets ? SabOf(FacetedBodyRecords(*facets), date) : std::string();
}

// Empty text means the data lies in the store, so it does not count; text that gives facets can
// still be written as binary.
bool ModelerEntity::keepsTextOnly() const {
    return keepsReadData() && !ModelerText(m_modelerData).empty() && !readFacets();
}

std::optional<FacetedBody> ModelerEntity::readFacets() const {
    if (!keepsReadData()) return std::nullopt;
    return FacetsOfModelerData(m_modelerData);
}

// The store keeps the bytes as read; the body's moves since go with what is read of them.
std::optional<FacetedBody> ModelerEntity::facetsOfReadBody() const {
    if (!keepsReadData()) return std::nullopt;
    // The outer optional tells whether the data was tried, the inner one whether it gave facets,
    // so a body that is not faceted is not parsed again either.
    if (!m_heldFacets) {
        if (!ModelerText(m_modelerData).empty()) {
            m_heldFacets = FacetsOfModelerData(m_modelerData);
        } else {
            const std::optional<std::string> bytes = m_stored.heldBytes(*this);
            // Not kept before the store is read with the rest of the file.
            if (!bytes) return std::nullopt;
            m_heldFacets = FacetsOfBinary(*bytes);
        }
    }
    // The moves are applied to a copy. The held facets stay as read, or a second call would move
    // them twice.
    std::optional<FacetedBody> facets = *m_heldFacets;
    if (facets)
        for (AcGePoint3d& point : facets->points) point.transformBy(m_stored.move());
    return facets;
}

Acad::ErrorStatus ModelerEntity::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!keepsReadData()) return transformMadeBody(matrix);
    m_heldFacets.reset();
    // A status from the store settles the move; an empty optional leaves it to the text data
    // below.
    if (const std::optional<Acad::ErrorStatus> stored = m_stored.transformBy(*this, matrix))
        return *stored;
    // The transform works on a copy, so a refused matrix or a failed transform leaves the data as
    // it was.
    DxfPairs data = m_modelerData;
    std::wstring why;
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    if (!TransformModelerData(data, matrix, why)) return Acad::eNotApplicable;
    m_modelerData = std::move(data);
    return Acad::eOk;
}

Acad::ErrorStatus ModelerEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    // dwgInFields reads in this same order. The groups must come before the made body, which is
    // written only when they are empty.
    WritePairs(filer, m_modelerData);
    m_stored.write(filer, *this, keepsReadData());
    if (!keepsReadData()) writeMadeBody(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ModelerEntity::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    m_heldFacets.reset();
    ReadPairs(filer, m_modelerData);
    m_stored.read(filer);
    if (!keepsReadData()) readMadeBody(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ModelerEntity::dxfInFields(AcDbDxfFiler* filer) {
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    m_modelerData.clear();
    m_heldFacets.reset();
    m_stored.clear();
    KeepRemaining(filer, m_modelerData);
    return es == Acad::eOk ? filer->filerStatus() : es;
}

// Later versions name no history (290) and a null identity here, and hold the data in the
// file's store.
Acad::ErrorStatus ModelerEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    const AcDb::AcDbDwgVersion version = WrittenVersion(filer);
    if (keepsReadData()) {
        // The text is left out only where facets can be had from it; otherwise the data read is
        // written whole, even for a later version.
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
