/*
 * Turns a support's record into two property groups, text first and placement second. Rows are
 * allocated here and handed to their group, and groups to the grid; from then on MFC owns and
 * deletes them, so nothing is freed here.
 */
#include "warmline/plan-nodes/slsupport/SLSupportFillers.h"

#include <numbers>

#include "controls/MarkProperty.h"
#include "controls/Point2dProperty.h"
#include "controls/ValueProperties.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/slsupport/SLSupport.h"

namespace wl::plan {

namespace {

// Hands the same row back, so that it can be wrapped around a new row inside the AddSubItem call.
CMFCPropertyGridProperty* ReadOnly(CMFCPropertyGridProperty* row) {
    row->AllowEdit(FALSE);
    return row;
}

// The record holds radians and the row shows degrees to one decimal: pi / 2 appears as 90.0.
CMFCPropertyGridProperty* Angle(double radians) {
    auto* row = new kest::controls::CDoubleProperty(L"Угол поворота", L"Угол поворота блока опоры.",
                                                    radians * 180.0 / std::numbers::pi);
    row->SetPrecision(1);
    return row;
}

}  // namespace

void CSLSupportPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    // Checked before the first allocation, since without a grid nothing would take ownership of
    // the groups.
    if (grid == nullptr) return;
    const SLSupportInfo& info = m_support.GetInfo();
    auto* general = new CMFCPropertyGridProperty(L"Общие");
    general->AddSubItem(ReadOnly(
        new kest::controls::CStringProperty(L"Маркировка", L"Маркировка опоры.", info.GetName())));
    general->AddSubItem(ReadOnly(new kest::controls::CStringProperty(
        L"Блок", L"Блок используемый для обозначения опоры.", info.GetBlockName())));
    auto* place = new CMFCPropertyGridProperty(L"Положение");
    place->AddSubItem(ReadOnly(new CMFCPoint2dProperty(
        L"Точка вставки", kest::cad::ToAcGe(info.GetPos()), L"Координаты точки вставки в МСК.")));
    place->AddSubItem(ReadOnly(Angle(info.GetAngle())));
    place->AddSubItem(ReadOnly(new CMFCMarkProperty(
        L"Отметка", L"Отметка земли в точке установки опоры. Красная если есть, или черная.",
        info.GetMark())));
    for (CMFCPropertyGridProperty* group : {general, place}) {
        group->Expand(TRUE);
        grid->AddProperty(group);
    }
}

AcDbObjectId CSLSupportPropFiller::GetObjectId() { return m_support.getObjectId(); }

}  // namespace wl::plan
