/*
 * Files the properties common to entities, such as layer, linetype, colour and visibility, as the
 * DXF groups of the AcDbEntity subclass. One table, kFields, pairs a group code with a write and a
 * read function, or with a member directly; WriteEntityGroups and ReadEntityGroups pass it to the
 * shared field code. Many properties write nothing at their usual value, so the entity being read
 * must already hold those values.
 */
#include "platform/db/entities/imp/EntityGroups.h"

#include "platform/db/entities/Entity.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/tables/Material.h"
#include "platform/db/tables/SymbolTable.h"

namespace platform::db {

namespace {

using Field = DxfField<AcDbEntity>;
using Custom = Field::Custom;

// The first 12 characters are exactly the length of *Paper_Space, so numbered layouts such as
// *Paper_Space0 match too. A shorter name is compared whole.
bool InPaperSpace(const AcDbEntity& entity) {
    const std::wstring_view owner = RecordName(entity.ownerId());
    return SameName(owner.substr(0, 12), L"*Paper_Space");
}

}  // namespace

// The table's functions reach the entity's members; what is by layer, as most entities are,
// is left out, as other writers leave it out.
struct EntityFields {
    // Written for paper space alone and without a read function in the table: the value comes from
    // the entity's owner, not from a member.
    static void writePaperSpace(AcDbDxfFiler* filer, const AcDbEntity& entity, AcDb::DxfCode code) {
        if (InPaperSpace(entity)) filer->writeInt16(code, 1);
    }
    static void writeLayer(AcDbDxfFiler* filer, const AcDbEntity& entity, AcDb::DxfCode code) {
        filer->writeString(code, RecordName(entity.m_layer).c_str());
    }
    // The file names the layer while the member is an id, so ResolveNameLater gets the name
    // together with the member to fill. Linetypes go the same way.
    static void readLayer(AcDbDxfFiler* filer, const resbuf& item, AcDbEntity& entity) {
        ResolveNameLater(filer, TableKind::kLayer, item.resval.rstring, entity.m_layer);
    }
    static void writeLinetype(AcDbDxfFiler* filer, const AcDbEntity& entity, AcDb::DxfCode code) {
        const std::wstring& linetype = RecordName(entity.m_linetype);
        if (!linetype.empty() && !SameName(linetype, L"ByLayer"))
            filer->writeString(code, linetype.c_str());
    }
    static void readLinetype(AcDbDxfFiler* filer, const resbuf& item, AcDbEntity& entity) {
        ResolveNameLater(filer, TableKind::kLinetype, item.resval.rstring, entity.m_linetype);
    }
    static void writeMaterial(AcDbDxfFiler* filer, const AcDbEntity& entity, AcDb::DxfCode code) {
        // An erased material is no longer the entity's: it draws by layer again.
        const std::wstring_view material =
            entity.m_material.isErased() ? std::wstring_view() : MaterialName(entity.m_material);
        // Unlike the layer and linetype, the material is filed by object id, so its name serves
        // just for this test.
        if (!material.empty() && !SameName(material, L"ByLayer"))
            filer->writeObjectId(code, entity.m_material);
    }
    static void readMaterial(AcDbDxfFiler*, const resbuf& item, AcDbEntity& entity) {
        entity.m_material = NameToId(item.resval.rlname);
    }
    // WriteDxfColor picks its group codes itself, which is why the table's code has no name here.
    static void writeColor(AcDbDxfFiler* filer, const AcDbEntity& entity, AcDb::DxfCode) {
        if (!entity.m_color.isByLayer()) WriteDxfColor(filer, entity.m_color);
    }
    // Two rows of the table lead here, the palette index and the true colour, and both update the
    // same member.
    static void readColor(AcDbDxfFiler*, const resbuf& item, AcDbEntity& entity) {
        ReadDxfColor(item, entity.m_color);
    }
    static void writeLineWeight(AcDbDxfFiler* filer, const AcDbEntity& entity, AcDb::DxfCode code) {
        if (entity.m_lineWeight != AcDb::kLnWtByLayer)
            filer->writeInt16(code, static_cast<Adesk::Int16>(entity.m_lineWeight));
    }
    static void readLineWeight(AcDbDxfFiler* filer, const resbuf& item, AcDbEntity& entity) {
        TakeEnum(filer, item, entity.m_lineWeight);
    }
    static void writeVisibility(AcDbDxfFiler* filer, const AcDbEntity& entity, AcDb::DxfCode code) {
        if (entity.m_visibility == AcDb::kInvisible) filer->writeInt16(code, 1);
    }
    // A value other than 0 hides the entity, though the writer uses 1 alone.
    static void readVisibility(AcDbDxfFiler*, const resbuf& item, AcDbEntity& entity) {
        entity.m_visibility = item.resval.rint != 0 ? AcDb::kInvisible : AcDb::kVisible;
    }
    static void writeTransparency(AcDbDxfFiler* filer, const AcDbEntity& entity,
                                  AcDb::DxfCode code) {
        // A filer that does not hold true colours gets no transparency either.
        if (!entity.m_transparency.isByLayer() && HoldsTrueColors(filer))
            filer->writeInt32(code,
                              static_cast<Adesk::Int32>(entity.m_transparency.serializeOut()));
    }
    static void readTransparency(AcDbDxfFiler*, const resbuf& item, AcDbEntity& entity) {
        // The group is a signed 32-bit number; the cast back restores the bits that
        // writeTransparency cast.
        entity.m_transparency.serializeIn(static_cast<Adesk::UInt32>(item.resval.rlong));
    }

    // In the order other writers put them; the true colour's groups follow the palette
    // index, written by its field.
    static constexpr Field kFields[] = {
        {AcDb::kDxfViewportVisibility, Custom{writePaperSpace, nullptr}},
        {AcDb::kDxfLayerName, Custom{writeLayer, readLayer}},
        {AcDb::kDxfLinetypeName, Custom{writeLinetype, readLinetype}},
        {AcDb::kDxfMaterialId, Custom{writeMaterial, readMaterial}},
        {AcDb::kDxfColor, Custom{writeColor, readColor}},
        {AcDb::kDxfColorRGB, Custom{nullptr, readColor}},
        {AcDb::kDxfLineWeight, Custom{writeLineWeight, readLineWeight}},
        {AcDb::kDxfLinetypeScale, &AcDbEntity::m_linetypeScale, DxfForm::kAsIs, DxfOmit::kWhenOne},
        {AcDb::kDxfVisibility, Custom{writeVisibility, readVisibility}},
        {AcDb::kDxfAlpha, Custom{writeTransparency, readTransparency}},
    };
};

Acad::ErrorStatus WriteEntityGroups(AcDbDxfFiler* filer, const AcDbEntity& entity) {
    return WriteSubclassFields<AcDbEntity>(filer, L"AcDbEntity", entity, EntityFields::kFields);
}

Acad::ErrorStatus ReadEntityGroups(AcDbDxfFiler* filer, AcDbEntity& entity) {
    return ReadSubclassFields<AcDbEntity>(filer, L"AcDbEntity", entity, EntityFields::kFields);
}

}  // namespace platform::db
