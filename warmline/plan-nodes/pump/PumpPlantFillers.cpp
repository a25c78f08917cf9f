/*
 * Lists one station's marking, placement and heads in the navigator's property grid. The filler
 * keeps a reference to the station, which must therefore outlive it, and reads the record anew on
 * each fill.
 */
#include "warmline/plan-nodes/pump/PumpPlantFillers.h"

#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/pump/PumpPlant.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

// The order of the chain is the order of the rows: a group has to be opened before the rows that
// belong under it.
void CPumpPlantPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const PumpPlantInfo& info = m_plant.GetInfo();
    CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Название", info.GetName(), L"Маркировка насосной станции.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(info.GetPos()),
               L"Координаты точки вставки в МСК.")
        .Angle(L"Угол поворота", info.GetAngle(), L"Угол поворота блока насосной станции.")
        .Mark(L"Отметка", info.GetMark(),
              L"Отметка земли в точке установки насосной станции. Красная если есть, или "
              L"черная.")
        .Group(L"Напоры")
        .Real(L"В подающем", info.GetPodPress(), 1, L"Развиваемый напор в подающем трубопроводе.")
        .Real(L"В обратном", info.GetObrPress(), 1, L"Развиваемый напор в обратном трубопроводе.");
}

AcDbObjectId CPumpPlantPropFiller::GetObjectId() { return m_plant.getObjectId(); }

}  // namespace wl::plan
