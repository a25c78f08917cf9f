/*
 * Implements the layer record's setters, its erase rule and its two stored forms. The setters go
 * through shared helpers that are given the record and the field or flag bit to change, after any
 * check of the value. The binary form is positional, so its writer and reader must go through the
 * same fields in the same order. The DXF form is driven by a table that pairs each group code with
 * a writer and a reader, and there the line type travels by name instead of by id.
 */
#include "platform/db/tables/LayerTable.h"

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/objects/SetField.h"

using platform::db::SetField;
using platform::db::SetFlag;

ACDB_DEFINE_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord, L"LAYER")
ACDB_DEFINE_CLASS(AcDbLayerTable, AcDbSymbolTable, L"")

AcDbLayerTableRecord::AcDbLayerTableRecord() { m_color.setColorIndex(7); }

// Frozen, locked, hidden and frozen in new viewports share m_flags, one bit each, so a change must
// leave the other bits alone: freezing a locked layer takes the flags from 4 to 5. Off and
// plottable are separate fields.
Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
    return SetFlag(*this, m_flags, kFrozen, frozen);
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsOff(bool off) { return SetField(*this, m_off, off); }
Acad::ErrorStatus AcDbLayerTableRecord::setIsLocked(bool locked) {
    return SetFlag(*this, m_flags, kLocked, locked);
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsHidden(bool hidden) {
    return SetFlag(*this, m_flags, kHidden, hidden);
}
Acad::ErrorStatus AcDbLayerTableRecord::setVPDFLT(bool frozen) {
    return SetFlag(*this, m_flags, kFrozenInNewViewports, frozen);
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) {
    return SetField(*this, m_plottable, plottable);
}
Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) {
    // ByLayer and ByBlock defer to something else for the colour. The layer is what ByLayer refers
    // to, so its own colour has to be a definite one.
    if (color.isByLayer() || color.isByBlock()) return Acad::eInvalidInput;
    return SetField(*this, m_color, color);
}
Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
    // A record not yet in a database has nothing to compare with, so the check applies only once
    // it is resident.
    if (database() != nullptr && id.database() != database()) return Acad::eWrongDatabase;
    return SetField(*this, m_linetype, id);
}
Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
    return SetField(*this, m_lineWeight, weight);
}
Acad::ErrorStatus AcDbLayerTableRecord::setTransparency(const AcCmTransparency& transparency) {
    return SetField(*this, m_transparency, transparency);
}

Acad::ErrorStatus AcDbLayerTableRecord::subErase(Adesk::Boolean erasing) {
    // Undoing an erase is always allowed; the two refusals below concern erasing only.
    if (!erasing) return Acad::eOk;
    if (platform::db::SameName(name(), L"0")) return Acad::eCannotBeErasedByCaller;
    // The current layer is known only through a database, so a record outside one is tested by its
    // name alone.
    if (database() != nullptr && database()->clayer() == objectId())
        return Acad::eCannotBeErasedByCaller;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    // Results of the single writes are not looked at; the filer's own status, returned at the end,
    // reports the outcome. A field added here needs its counterpart at the same position in
    // dwgInFields, or every later value is read from the wrong place.
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeInt16(m_flags);
    filer->writeBool(m_off);
    filer->writeBool(m_plottable);
    platform::db::WriteColor(filer, m_color);
    filer->writeHardPointerId(m_linetype);
    filer->writeInt32(m_lineWeight);
    filer->writeUInt32(m_transparency.serializeOut());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readInt16(&m_flags);
    filer->readBool(&m_off);
    filer->readBool(&m_plottable);
    platform::db::ReadColor(filer, m_color);
    // The filer reads into a hard pointer id, while the member is a plain object id, hence the
    // local variable.
    AcDbHardPointerId linetype;
    filer->readHardPointerId(&linetype);
    m_linetype = linetype;
    platform::db::ReadEnum<Adesk::Int32>(filer, m_lineWeight);
    Adesk::UInt32 transparency = 0;
    filer->readUInt32(&transparency);
    m_transparency.serializeIn(transparency);
    return filer->filerStatus();
}

// Group 62 carries the colour and, by its sign, whether the layer is off; the line type is
// named and found once the file is read.
const platform::db::DxfRecordKind<AcDbLayerTableRecord>& AcDbLayerTableRecord::dxfKind() {
    using R = AcDbLayerTableRecord;
    using Custom = platform::db::DxfField<R>::Custom;
    static constexpr platform::db::DxfField<R> kFields[] = {
        {AcDb::kDxfColor, Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode) {
                                     // One group holds two fields: a layer with colour index 7 is
                                     // written as 7 when on and as -7 when off. The reader
                                     // therefore gets the address of m_off as well.
                                     platform::db::WriteDxfColor(filer, r.m_color, r.m_off);
                                 },
                                 +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                     platform::db::ReadDxfColor(item, r.m_color, &r.m_off);
                                 }}},
        {AcDb::kDxfColorRGB,
         Custom{nullptr, +[](AcDbDxfFiler*, const resbuf& item,
                             R& r) { platform::db::ReadDxfColor(item, r.m_color); }}},
        {AcDb::kDxfLinetypeName,
         Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode code) {
                    filer->writeString(code, platform::db::RecordName(r.m_linetype).c_str());
                },
                +[](AcDbDxfFiler* filer, const resbuf& item, R& r) {
                    // The record receives its line type id later, so m_linetype must not be relied
                    // on while the file is still being read.
                    platform::db::ResolveNameLater(filer, platform::db::TableKind::kLinetype,
                                                   item.resval.rstring, r.m_linetype);
                }}},
        {AcDb::kDxfBool, &R::m_plottable, platform::db::DxfForm::kAsIs,
         platform::db::DxfOmit::kWhenOne, 0, -1, AcDb::kDHL_1015},
        {AcDb::kDxfLineWeight,
         Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode code) {
                    filer->writeInt16(code, static_cast<Adesk::Int16>(r.m_lineWeight));
                },
                +[](AcDbDxfFiler* filer, const resbuf& item, R& r) {
                    platform::db::TakeEnum(filer, item, r.m_lineWeight);
                }},
         platform::db::DxfForm::kAsIs, platform::db::DxfOmit::kNever, 0, -1, AcDb::kDHL_1015},
        {AcDb::kDxfAlpha,
         Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode code) {
                    // A ByLayer transparency is not written at all. The casts between signed and
                    // unsigned keep all 32 bits: 0x80000001 goes out as -2147483647 and comes back
                    // as the same value.
                    if (!r.m_transparency.isByLayer())
                        filer->writeInt32(
                            code, static_cast<Adesk::Int32>(r.m_transparency.serializeOut()));
                },
                +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                    r.m_transparency.serializeIn(static_cast<Adesk::UInt32>(item.resval.rlong));
                }},
         platform::db::DxfForm::kAsIs, platform::db::DxfOmit::kNever, 0, -1, AcDb::kDHL_1800},
    };
    // The caller gets a reference, so the kind and the field table it is built from are static and
    // outlive the call. The pointer to m_flags gives the shared record code access to the layer's
    // flags.
    static constexpr platform::db::DxfRecordKind<R> kKind{L"AcDbLayerTableRecord", kFields,
                                                          &R::m_flags};
    return kKind;
}
