/*
 * Edits plot settings and layouts in memory and moves them to and from DWG and DXF filers. Each
 * class lists its filed members in one field table that serves both formats, so a row added there
 * reaches all four filer methods. The table is wrapped in a subclass entry with its marker name,
 * and that entry goes to the shared readers and writers together with m_kept, which holds the
 * groups the table does not name. Base data is filed before the layout's own, and reading follows
 * the same order as writing.
 */
#include "platform/db/tables/Layout.h"

#include "platform/db/objects/SetField.h"

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::DxfOmit;
using platform::db::DxfSubclass;
using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbPlotSettings, AcDbObject, L"PLOTSETTINGS")
ACDB_DEFINE_CLASS(AcDbLayout, AcDbPlotSettings, L"LAYOUT")

Acad::ErrorStatus AcDbPlotSettings::setPlotRotation(PlotRotation rotation) {
    // The check leans on the enumerators running without gaps from 0 to 3. A value of 4 cast to
    // the enum is refused here, before SetField is reached.
    if (rotation < k0degrees || rotation > k270degrees) return Acad::eInvalidInput;
    return SetField(*this, m_rotation, static_cast<Adesk::Int16>(rotation));
}

Acad::ErrorStatus AcDbPlotSettings::setPlotPaperUnits(PlotPaperUnits units) {
    return SetField(*this, m_paperUnits, static_cast<Adesk::Int16>(units));
}

Acad::ErrorStatus AcDbPlotSettings::getPlotSettingsName(const ACHAR*& name) const {
    // The pointer leads into the member string, so it holds only until the name changes or the
    // object goes away. The other name getters work the same way.
    name = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotSettingsName(const ACHAR* name) {
    // A null pointer cannot be given to the std::wstring constructor, so null is stored as an
    // empty name.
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

std::span<const DxfField<AcDbPlotSettings>> AcDbPlotSettings::dxfFields() {
    using S = AcDbPlotSettings;
    // One row ties a DXF group code to a member. The bounds on 72 (0 to 2) and 73 (0 to 3) are
    // those of the enums that the getters cast these numbers to, so a new enumerator at the end
    // needs its row changed too. The table is static because the returned span only points at it.
    static constexpr DxfField<S> kFields[] = {
        {1, &S::m_name},
        {2, &S::m_configName},
        {4, &S::m_mediaName},
        {6, &S::m_viewName},
        {40, &S::m_marginLeft},
        {41, &S::m_marginBottom},
        {42, &S::m_marginRight},
        {43, &S::m_marginTop},
        {44, &S::m_paperWidth},
        {45, &S::m_paperHeight},
        {46, &S::m_originX},
        {47, &S::m_originY},
        {48, &S::m_windowMinX},
        {49, &S::m_windowMinY},
        {140, &S::m_windowMaxX},
        {141, &S::m_windowMaxY},
        {142, &S::m_scaleNumerator},
        {143, &S::m_scaleDenominator},
        {70, &S::m_layoutFlags},
        {72, &S::m_paperUnits, DxfForm::kAsIs, DxfOmit::kNever, kInches, kPixels},
        {73, &S::m_rotation, DxfForm::kAsIs, DxfOmit::kNever, k0degrees, k270degrees},
        {74, &S::m_plotType},
        {7, &S::m_styleSheet},
        {75, &S::m_standardScale},
        {76, &S::m_shadePlotMode},
        {77, &S::m_shadePlotResolution},
        {78, &S::m_shadePlotDpi},
        {147, &S::m_scaleFactor},
        {148, &S::m_imageOriginX},
        {149, &S::m_imageOriginY},
        {333, &S::m_shadePlot, DxfForm::kAsIs, DxfOmit::kWhenZero},
    };
    return kFields;
}

std::span<const DxfSubclass<AcDbPlotSettings>> AcDbPlotSettings::dxfSubclasses() {
    static const DxfSubclass<AcDbPlotSettings> kSubclasses[] = {{L"AcDbPlotSettings", dxfFields()}};
    return kSubclasses;
}

Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    // This class's own m_kept goes along, so groups read earlier without a row are written out
    // again.
    return platform::db::WriteDwgSubclasses(filer, *this, dxfSubclasses(), m_kept);
}

Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer) {
    AcDbObject::dwgInFields(filer);
    return platform::db::ReadDwgSubclasses(filer, *this, dxfSubclasses(), m_kept);
}

Acad::ErrorStatus AcDbPlotSettings::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    return platform::db::WriteSubclasses(filer, *this, dxfSubclasses(), m_kept);
}

Acad::ErrorStatus AcDbPlotSettings::dxfInFields(AcDbDxfFiler* filer) {
    // As the object's own class there is no further subclass to read, so trailing groups are kept
    // here.
    return readPlotSettings(filer, true);
}

Acad::ErrorStatus AcDbPlotSettings::readPlotSettings(AcDbDxfFiler* filer, bool keepTrailing) {
    AcDbObject::dxfInFields(filer);
    // The base call's result is not looked at; the filer's status carries any failure and stops
    // the read before the subclass groups.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return platform::db::ReadSubclasses(filer, *this, dxfSubclasses(), m_kept, keepTrailing);
}

Acad::ErrorStatus AcDbLayout::getLayoutName(const ACHAR*& name) const {
    name = m_layoutName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const ACHAR* name) {
    // Unlike a plot settings name, a layout name may not be empty, so null and empty text are both
    // refused.
    if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
    return SetField(*this, m_layoutName, std::wstring(name));
}

Acad::ErrorStatus AcDbLayout::setTabOrder(int order) {
    return SetField(*this, m_tabOrder, static_cast<Adesk::Int16>(order));
}

Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(AcDbObjectId id) {
    return SetField(*this, m_block, id);
}

Acad::ErrorStatus AcDbLayout::setLimits(const AcGePoint2d& minPoint, const AcGePoint2d& maxPoint) {
    // One check covers both corners: if writing is refused, neither has been touched.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_limmin = minPoint;
    m_limmax = maxPoint;
    return Acad::eOk;
}

std::span<const DxfField<AcDbLayout>> AcDbLayout::dxfFields() {
    using L = AcDbLayout;
    // Codes 1, 70 and 76 also stand in the plot settings table with other meanings: group 1 there
    // is m_name, here m_layoutName. The subclass markers keep the two apart, so rows must stay in
    // the table of their own subclass.
    static constexpr DxfField<L> kFields[] = {
        {1, &L::m_layoutName},
        {70, &L::m_flags},
        {71, &L::m_tabOrder},
        {10, &L::m_limmin},
        {11, &L::m_limmax},
        {12, &L::m_insertionBase},
        {14, &L::m_extmin},
        {15, &L::m_extmax},
        {146, &L::m_elevation},
        {13, &L::m_ucsOrigin},
        {16, &L::m_ucsXAxis},
        {17, &L::m_ucsYAxis},
        {76, &L::m_ucsOrthoType},
        {330, &L::m_block},
        {331, &L::m_lastViewport, DxfForm::kAsIs, DxfOmit::kWhenZero},
        {345, &L::m_ucs, DxfForm::kAsIs, DxfOmit::kWhenZero},
        {346, &L::m_baseUcs, DxfForm::kAsIs, DxfOmit::kWhenZero},
    };
    return kFields;
}

std::span<const DxfSubclass<AcDbLayout>> AcDbLayout::dxfSubclasses() {
    static const DxfSubclass<AcDbLayout> kSubclasses[] = {{L"AcDbLayout", dxfFields()}};
    return kSubclasses;
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
    // The plot settings go first, with their own marker and kept groups; dwgInFields depends on
    // that order.
    AcDbPlotSettings::dwgOutFields(filer);
    return platform::db::WriteDwgSubclasses(filer, *this, dxfSubclasses(), m_kept);
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
    AcDbPlotSettings::dwgInFields(filer);
    return platform::db::ReadDwgSubclasses(filer, *this, dxfSubclasses(), m_kept);
}

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbPlotSettings::dxfOutFields(filer);
    return platform::db::WriteSubclasses(filer, *this, dxfSubclasses(), m_kept);
}

Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
    // Calls readPlotSettings rather than AcDbPlotSettings::dxfInFields, which passes true and
    // would keep the layout's groups as leftovers of the plot settings. With false they are left
    // for the read below.
    readPlotSettings(filer, false);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return platform::db::ReadSubclasses(filer, *this, dxfSubclasses(), m_kept);
}
