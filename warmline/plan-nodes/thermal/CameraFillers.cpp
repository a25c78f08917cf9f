/*
 * Builds the navigator's view of one unit: groups of rows filled from the record at the time of
 * the call, and the caption and type name of its tree item. Small helpers create the rows and
 * return raw pointers, which pass to the property grid through their groups. The fillers keep a
 * reference to the unit and not a copy, so the unit must outlive them.
 */
#include "warmline/plan-nodes/thermal/CameraFillers.h"

#include "common/text/MathDefs.h"
#include "controls/MarkProperty.h"
#include "controls/Point2dProperty.h"
#include "controls/ValueProperties.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/thermal/Camera.h"

namespace wl::plan {

namespace {

using kest::controls::CDoubleProperty;
using kest::controls::CStringProperty;

// Read-only rows: the navigator shows a unit, its dialog edits it.
template <class Row>
Row* ReadOnly(Row* row) {
    row->AllowEdit(FALSE);
    return row;
}

CMFCPropertyGridProperty* Text(const wchar_t* name, const wchar_t* description,
                               const CString& value) {
    return ReadOnly(new CStringProperty(name, description, value));
}

CMFCPropertyGridProperty* Real(const wchar_t* name, const wchar_t* description, double value) {
    auto* row = new CDoubleProperty(name, description, value);
    row->SetPrecision(1);
    return ReadOnly(row);
}

// The grid owns the group once it is added, and the group owns its rows, so nothing here deletes
// them. The returned pointer is for adding rows.
CMFCPropertyGridProperty* Group(CMFCPropertyGridCtrl& grid, const wchar_t* name) {
    auto* group = new CMFCPropertyGridProperty(CString(name));
    group->Expand(TRUE);
    // Both FALSE arguments hold back redraw and layout. FillProperties does not run them either,
    // so they are left to its caller.
    grid.AddProperty(group, FALSE, FALSE);
    return group;
}

}  // namespace

void CCameraPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr) return;
    const CameraInfo& info = m_unit.GetInfo();
    CMFCPropertyGridProperty* common = Group(*grid, L"Общие");
    common->AddSubItem(
        Text(L"Маркировка", L"Маркировка теплового узла в проекте.", info.GetName()));
    common->AddSubItem(
        Text(L"Тип", L"Тип теплового узла: камера или павильон.", info.GetTypeStr()));
    common->AddSubItem(
        Text(L"Конструкция", L"Конструкция теплового узла.", info.GetConstructStr()));

    CMFCPropertyGridProperty* place = Group(*grid, L"Положение");
    place->AddSubItem(ReadOnly(new CMFCPoint2dProperty(
        L"Точка вставки", kest::cad::ToAcGe(info.GetPos()), L"Координаты точки вставки в МСК.")));
    place->AddSubItem(Real(L"Угол поворота", L"Угол поворота блока теплового узла.",
                           cmnMathDefs::radiandToDegrees(info.GetAngle())));
    place->AddSubItem(ReadOnly(new CMFCMarkProperty(
        L"Отметка",
        L"Отметка земли в точке установки теплового узла. Красная если есть, или черная.",
        info.GetMark())));

    CMFCPropertyGridProperty* shape = Group(*grid, L"Геометрия");
    shape->AddSubItem(Text(L"Форма", L"Форма теплового узла.", info.GetFormStr()));
    // The rows follow the form: a radius of 750 is shown as a diameter of 1500, and a form other
    // than round shows its two sides. The values stay in the record's millimetres.
    if (info.GetForma() == CameraType::kRound) {
        shape->AddSubItem(Real(L"Диаметр", L"Диаметр теплового узла.", 2.0 * info.GetRadius()));
    } else {
        shape->AddSubItem(Real(L"Ширина", L"Ширина теплового узла.", info.GetWidth()));
        shape->AddSubItem(Real(L"Длина", L"Длина теплового узла.", info.GetLength()));
    }

    CMFCPropertyGridProperty* other = Group(*grid, L"Другие");
    other->AddSubItem(Text(L"Люк", L"Марка люка.", info.GetManHole()));
    other->AddSubItem(
        Text(L"Положение", L"Положение теплового узла на местности.", info.GetPlacementStr()));
}

AcDbObjectId CCameraPropFiller::GetObjectId() { return m_unit.getObjectId(); }

const CString& CCameraTreeItemFiller::GetTypeName() {
    // The result is a reference, so the text must live on after the call; one static string serves
    // all units.
    static const CString kTypeName = L"Тепловые узлы";
    return kTypeName;
}

const CString& CCameraTreeItemFiller::GetItemName() {
    // Copied again on each call, so a renamed unit shows its new marking. The member is needed
    // because a reference is returned, and the next call changes the text behind it.
    m_caption = m_unit.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
