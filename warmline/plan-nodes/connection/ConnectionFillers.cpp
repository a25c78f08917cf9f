/*
 * Writes the property rows that consumers and sources have in common. Values come from the record
 * and most texts from the kind's ConnectionRows, while group names and the construction rows are
 * fixed here.
 */
#include "warmline/plan-nodes/connection/ConnectionFillers.h"

#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

void FillConnectionRows(CMFCPropertyGridCtrl* grid, const AbonentInfo& info,
                        const ConnectionRows& rows) {
    // The chain works on a temporary that lives until the end of the statement, so the rows have
    // to stay one expression. The connection depth is calculated by the record, unlike the stored
    // values around it.
    CPropertyRows(grid)
        .Group(L"Общие")
        .Text(rows.nameRow, info.GetName(), rows.nameDescription)
        .Text(rows.ordinateRow, info.GetOrdinateText(), rows.ordinateDescription)
        .Integer(L"Идентификатор", info.GetConnectionObjectId(), rows.idDescription)
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(info.GetPos()),
               L"Координаты точки вставки в МСК.")
        .Angle(L"Угол поворота", info.GetAngle(), rows.angleDescription)
        .Mark(L"Отметка", info.GetMark(), rows.markDescription)
        .Real(L"Глубина подключения", info.CalcDepth(), 2, rows.depthDescription)
        .Group(L"Габариты")
        .Real(L"Высота конструкции", info.GetConstructHeight(), 2,
              L"Высота конструкции отображаемая на профиле.")
        .Real(L"Глубина конструкции", info.GetConstructDepth(), 2,
              L"Глубина конструкции отображаемая на профиле.");
}

}  // namespace wl::plan
