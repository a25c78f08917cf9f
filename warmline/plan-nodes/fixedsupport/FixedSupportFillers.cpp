/*
 * Shows a fixed support in the navigator, as a tree caption and as property rows. Both fillers
 * hold only a reference to the support and read its record at each call, so the support must
 * outlive them.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupportFillers.h"

#include "plinth/module/GeConversions.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupport.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"

namespace wl::plan {

// The rows are added in the order of the chain, on a temporary that lives until the whole
// expression ends.
void CFixedSupportPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const FixedSupportInfo& info = m_support.GetInfo();
    CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Маркировка", info.GetName(), L"Маркировка неподвижной опоры.")
        .Group(L"Положение")
        .Point(L"Точка вставки", kest::cad::ToAcGe(info.GetPos()),
               L"Координаты точки вставки в МСК.")
        .Angle(L"Угол поворота", info.GetAngle(), L"Угол поворота блока неподвижной опоры.")
        .Mark(L"Отметка", info.GetMark(),
              L"Отметка земли в точке установки неподвижной опоры. Красная если есть, или "
              L"черная.");
}

AcDbObjectId CFixedSupportPropFiller::GetObjectId() { return m_support.getObjectId(); }

const CString& CFixedSupportTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Неподвижные опоры";
    return kTypeName;
}

// Returns a reference, so the text is kept in a member; a later call replaces what an earlier
// caller still refers to.
const CString& CFixedSupportTreeItemFiller::GetItemName() {
    m_caption = m_support.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
