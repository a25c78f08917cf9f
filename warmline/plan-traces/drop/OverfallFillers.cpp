/*
 * Lists a drop's record as property rows in two groups, general data and position. The values are
 * read when the grid is filled, through a reference to the drop, which must therefore outlive the
 * filler.
 */
#include "warmline/plan-traces/drop/OverfallFillers.h"

#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/drop/Overfall.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

void COverfallPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    // The rows take text made from the record: a height of 1.256 is given with 2 decimals, and the
    // direction flag becomes a word.
    const OverfallInfo& info = m_drop.GetInfo();
    CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Блок", info.GetBlockName(), L"Блок используемый для обозначения перепада.")
        .Real(L"Высота", info.GetHeight(), 2, L"Высота перепада.")
        .Plain(L"Перепад", info.GetDirection() ? L"Вверх" : L"Вниз",
               L"Направление перепада: подъем (вверх) или опуск (вниз).")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(info.GetPos()),
               L"Координаты точки вставки в МСК.")
        .Angle(L"Угол поворота", info.GetAngle(), L"Угол поворота блока перепада.");
}

AcDbObjectId COverfallPropFiller::GetObjectId() { return m_drop.getObjectId(); }

}  // namespace wl::plan
