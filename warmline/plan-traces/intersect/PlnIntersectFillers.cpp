#include "warmline/plan-traces/intersect/PlnIntersectFillers.h"

#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/intersect/PlnIntersect.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

void CPlnIntersectPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const IntersectInfo& info = m_intersect.GetInfo();
    CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Наименование", info.GetName(), L"Маркировка и подпись пересечения на профиле.")
        .Text(L"Тип", info.GetIntersectType(), L"Тип пересекаемой коммуникации.")
        .Real(L"Допустимое расстояние", info.GetMinDistanceInLight(), 2,
              L"Минимально допустимое расстояние в свету к пересекаемой коммуникации.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(info.GetPos()),
               L"Координаты точки вставки в МСК.")
        .Angle(L"Угол поворота", info.GetAngle(), L"Угол поворота блока пересечения.")
        .Mark(L"Отметка", info.GetMark(),
              L"Отметка земли в точке пересечения. Красная если есть, или черная.")
        .Real(L"Глубина подключения", info.CalcDepth(), 2,
              L"Глубина, на которой находится пересечение.")
        .Group(L"Габариты")
        .Real(L"Диаметр пересечения", info.GetDiameter(), 2, L"Диаметр пересекаемой коммуникации.")
        .Real(L"Диаметр футляра", info.GetDiameterCase(), 2,
              L"Диаметр футляра пересекаемой коммуникации.");
}

AcDbObjectId CPlnIntersectPropFiller::GetObjectId() { return m_intersect.getObjectId(); }

const CString& CPlnIntersectTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Пересечения";
    return kTypeName;
}

const CString& CPlnIntersectTreeItemFiller::GetItemName() {
    m_caption = m_intersect.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
