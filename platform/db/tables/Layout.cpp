#include "platform/db/tables/Layout.h"

#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/SetField.h"

template <>
struct platform::db::EnumValues<AcDbPlotSettings::PlotRotation> {
    static constexpr int values[] = {0, 1, 2, 3};
};

template <>
struct platform::db::EnumValues<AcDbPlotSettings::PlotPaperUnits> {
    static constexpr int values[] = {0, 1, 2};
};

using platform::db::Point2dOf;
using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbPlotSettings, AcDbObject, L"PLOTSETTINGS")
ACDB_DEFINE_CLASS(AcDbLayout, AcDbPlotSettings, L"LAYOUT")

Acad::ErrorStatus AcDbPlotSettings::setPlotRotation(PlotRotation rotation) {
    if (rotation < k0degrees || rotation > k270degrees) return Acad::eInvalidInput;
    return SetField(*this, m_rotation, rotation);
}

Acad::ErrorStatus AcDbPlotSettings::setPlotPaperUnits(PlotPaperUnits units) {
    return SetField(*this, m_paperUnits, units);
}

Acad::ErrorStatus AcDbPlotSettings::getPlotSettingsName(const ACHAR*& name) const {
    name = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotSettingsName(const ACHAR* name) {
    return SetField(*this, m_name, std::wstring(name != nullptr ? name : L""));
}

Acad::ErrorStatus AcDbPlotSettings::getPlotCfgName(const ACHAR*& name) const {
    name = m_configName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getCanonicalMediaName(const ACHAR*& name) const {
    name = m_mediaName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_name.c_str());
    filer->writeString(m_configName.c_str());
    filer->writeString(m_mediaName.c_str());
    filer->writeInt16(static_cast<Adesk::Int16>(m_rotation));
    filer->writeInt16(static_cast<Adesk::Int16>(m_paperUnits));
    filer->writeDouble(m_paperWidth);
    filer->writeDouble(m_paperHeight);
    filer->writeInt16(m_layoutFlags);
    filer->writeInt16(m_plotType);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    AcString text;
    filer->readString(text);
    m_name = text.str();
    filer->readString(text);
    m_configName = text.str();
    filer->readString(text);
    m_mediaName = text.str();
    platform::db::ReadEnum<Adesk::Int16>(filer, m_rotation);
    platform::db::ReadEnum<Adesk::Int16>(filer, m_paperUnits);
    filer->readDouble(&m_paperWidth);
    filer->readDouble(&m_paperHeight);
    filer->readInt16(&m_layoutFlags);
    filer->readInt16(&m_plotType);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPlotSettings::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbPlotSettings");
    filer->writeString(AcDb::kDxfText, m_name.c_str());
    filer->writeString(AcDb::kDxfSymbolTableName, m_configName.c_str());
    filer->writeString(AcDb::kDxfSymTableRecComments, m_mediaName.c_str());
    filer->writeString(AcDb::kDxfLinetypeName, L"");
    for (int code = 40; code <= 43; ++code)
        filer->writeDouble(static_cast<AcDb::DxfCode>(code), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(44), m_paperWidth);
    filer->writeDouble(static_cast<AcDb::DxfCode>(45), m_paperHeight);
    for (int code = 46; code <= 49; ++code)
        filer->writeDouble(static_cast<AcDb::DxfCode>(code), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(140), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(141), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(142), 1.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(143), 1.0);
    filer->writeInt16(AcDb::kDxfInt16, m_layoutFlags);
    filer->writeInt16(static_cast<AcDb::DxfCode>(72), static_cast<Adesk::Int16>(m_paperUnits));
    filer->writeInt16(static_cast<AcDb::DxfCode>(73), static_cast<Adesk::Int16>(m_rotation));
    filer->writeInt16(static_cast<AcDb::DxfCode>(74), m_plotType);
    filer->writeString(AcDb::kDxfTextStyleName, L"");
    filer->writeInt16(static_cast<AcDb::DxfCode>(75), 0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(147), 1.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(148), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(149), 0.0);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPlotSettings::dxfInFields(AcDbDxfFiler* filer) {
    AcDbObject::dxfInFields(filer);
    filer->atSubclassData(L"AcDbPlotSettings");
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 1:
                m_name = item.resval.rstring;
                break;
            case 2:
                m_configName = item.resval.rstring;
                break;
            case 4:
                m_mediaName = item.resval.rstring;
                break;
            case 44:
                m_paperWidth = item.resval.rreal;
                break;
            case 45:
                m_paperHeight = item.resval.rreal;
                break;
            case 70:
                m_layoutFlags = item.resval.rint;
                break;
            case 72:
                platform::db::TakeEnum(filer, item, m_paperUnits);
                break;
            case 73:
                m_rotation = static_cast<PlotRotation>(item.resval.rint & 3);
                break;
            case 74:
                m_plotType = item.resval.rint;
                break;
            default:
                break;
        }
    });
}

Acad::ErrorStatus AcDbLayout::getLayoutName(const ACHAR*& name) const {
    name = m_layoutName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const ACHAR* name) {
    if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
    return SetField(*this, m_layoutName, std::wstring(name));
}

Acad::ErrorStatus AcDbLayout::setTabOrder(int order) { return SetField(*this, m_tabOrder, order); }

Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(AcDbObjectId id) {
    return SetField(*this, m_block, id);
}

Acad::ErrorStatus AcDbLayout::setLimits(const AcGePoint2d& minPoint, const AcGePoint2d& maxPoint) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_limmin = minPoint;
    m_limmax = maxPoint;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbPlotSettings::dwgOutFields(filer);
    filer->writeString(m_layoutName.c_str());
    filer->writeInt32(m_tabOrder);
    filer->writeHardPointerId(m_block);
    filer->writeInt16(m_flags);
    filer->writePoint2d(m_limmin);
    filer->writePoint2d(m_limmax);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
    AcDbPlotSettings::dwgInFields(filer);
    AcString name;
    filer->readString(name);
    m_layoutName = name.str();
    Adesk::Int32 order = 0;
    filer->readInt32(&order);
    m_tabOrder = order;
    AcDbHardPointerId block;
    filer->readHardPointerId(&block);
    m_block = block;
    filer->readInt16(&m_flags);
    filer->readPoint2d(&m_limmin);
    filer->readPoint2d(&m_limmax);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbPlotSettings::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbLayout");
    filer->writeString(AcDb::kDxfText, m_layoutName.c_str());
    filer->writeInt16(AcDb::kDxfInt16, m_flags);
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), static_cast<Adesk::Int16>(m_tabOrder));
    filer->writePoint2d(AcDb::kDxfXCoord, m_limmin);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(11), m_limmax);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(12), AcGePoint3d::kOrigin);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(14), AcGePoint3d::kOrigin);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(15), AcGePoint3d::kOrigin);
    filer->writeDouble(static_cast<AcDb::DxfCode>(146), 0.0);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(13), AcGePoint3d::kOrigin);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(16), AcGeVector3d::kXAxis);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(17), AcGeVector3d::kYAxis);
    filer->writeInt16(static_cast<AcDb::DxfCode>(76), 0);
    filer->writeObjectId(AcDb::kDxfSoftPointerId, m_block);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
    AcDbPlotSettings::dxfInFields(filer);
    filer->atSubclassData(L"AcDbLayout");
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 1:
                m_layoutName = item.resval.rstring;
                break;
            case 70:
                m_flags = item.resval.rint;
                break;
            case 71:
                m_tabOrder = item.resval.rint;
                break;
            case 10:
                m_limmin = Point2dOf(item);
                break;
            case 11:
                m_limmax = Point2dOf(item);
                break;
            case 330:
                m_block = platform::db::NameToId(item.resval.rlname);
                break;
            default:
                break;
        }
    });
}
