#include "warmline/plan-traces/intersect/PlnIntersectFillers.h"

#include "warmline/plan-traces/intersect/PlnIntersect.h"

namespace wl::plan {

void CPlnIntersectPropFiller::FillProperties(CMFCPropertyGridCtrl*) {}

AcDbObjectId CPlnIntersectPropFiller::GetObjectId() { return m_intersect.getObjectId(); }

const CString& CPlnIntersectTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Пересечение";
    return kTypeName;
}

const CString& CPlnIntersectTreeItemFiller::GetItemName() {
    m_caption = m_intersect.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
