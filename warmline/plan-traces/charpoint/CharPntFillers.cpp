/*
 * Reads a characteristic point's record for the navigator, both as property rows and as a tree
 * caption. Both fillers keep a reference to the point, so the point has to outlive them, and each
 * call takes the record's values as they are then.
 */
#include "warmline/plan-traces/charpoint/CharPntFillers.h"

#include "common/text/MathDefs.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/charpoint/CharPoint.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

void CCharPntPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const CharPointInfo& info = m_point.GetInfo();
    // Rows go under the group opened last, so the order of the calls is the order in the grid.
    CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Маркировка", info.GetName(),
              L"Идентификатор характерной точки в проекте. На плане отображается на выноске, на "
              L"профиле может отображаться в таблице подвала.")
        .Text(L"Ордината", info.GetOrdinateText(),
              L"Описание характерной точки. Отображается на профиле в виде надписи для ординаты.")
        .Text(L"Блок", info.GetBlockName(), L"Блок используемый для обозначения ХТ.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(info.GetPos()),
               L"Координаты точки вставки в МСК.")
        .Real(L"Угол поворота", cmnMathDefs::radiandToDegrees(info.GetAngle()), 2,
              L"Угол поворота блока характерной точки.")
        .Mark(L"Отметка", info.GetMark(),
              L"Отметка земли в точке установки ХТ. Красная если есть, или черная.");
}

AcDbObjectId CCharPntPropFiller::GetObjectId() { return m_point.getObjectId(); }

const CString& CCharPntTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"ХТ";
    return kTypeName;
}

const CString& CCharPntTreeItemFiller::GetItemName() {
    // Kept in a member because a reference is returned; the next call overwrites the text behind
    // it.
    m_caption = m_point.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
