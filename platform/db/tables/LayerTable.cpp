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
    if (color.isByLayer() || color.isByBlock()) return Acad::eInvalidInput;
    return SetField(*this, m_color, color);
}
Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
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
    if (!erasing) return Acad::eOk;
    if (platform::db::SameName(name(), L"0")) return Acad::eCannotBeErasedByCaller;
    if (database() != nullptr && database()->clayer() == objectId())
        return Acad::eCannotBeErasedByCaller;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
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
    AcDbHardPointerId linetype;
    filer->readHardPointerId(&linetype);
    m_linetype = linetype;
    platform::db::ReadEnum<Adesk::Int32>(filer, m_lineWeight);
    Adesk::UInt32 transparency = 0;
    filer->readUInt32(&transparency);
    m_transparency.serializeIn(transparency);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    writeNameAndFlags(filer, L"AcDbLayerTableRecord", m_flags);
    platform::db::WriteDxfColor(filer, m_color, m_off);
    filer->writeString(AcDb::kDxfLinetypeName, platform::db::RecordName(m_linetype).c_str());
    if (!m_plottable) filer->writeBool(AcDb::kDxfBool, false);
    filer->writeInt16(AcDb::kDxfLineWeight, static_cast<Adesk::Int16>(m_lineWeight));
    if (!m_transparency.isByLayer() && platform::db::HoldsTrueColors(filer))
        filer->writeInt32(AcDb::kDxfAlpha,
                          static_cast<Adesk::Int32>(m_transparency.serializeOut()));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbLayerTableRecord");
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        bool negative = false;
        if (readNameOrFlags(item, m_flags)) return;
        if (platform::db::ReadDxfColor(item, m_color, &negative)) {
            if (item.restype == AcDb::kDxfColor) m_off = negative;
            return;
        }
        switch (item.restype) {
            case AcDb::kDxfLinetypeName:
                platform::db::ResolveNameLater(filer, platform::db::TableKind::kLinetype,
                                               item.resval.rstring, m_linetype);
                break;
            case AcDb::kDxfBool:
                m_plottable = item.resval.rint != 0;
                break;
            case AcDb::kDxfLineWeight:
                platform::db::TakeEnum(filer, item, m_lineWeight);
                break;
            case AcDb::kDxfAlpha:
                m_transparency.serializeIn(static_cast<Adesk::UInt32>(item.resval.rlong));
                break;
            default:
                keepGroup(filer);
                break;
        }
    });
}
