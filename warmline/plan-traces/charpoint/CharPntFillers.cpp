#include "warmline/plan-traces/charpoint/CharPntFillers.h"

#include "warmline/plan-traces/charpoint/CharPoint.h"

namespace wl::plan {

void CCharPntPropFiller::FillProperties(CMFCPropertyGridCtrl*) {}

AcDbObjectId CCharPntPropFiller::GetObjectId() { return m_point.getObjectId(); }

const CString& CCharPntTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"ХТ";
    return kTypeName;
}

const CString& CCharPntTreeItemFiller::GetItemName() {
    m_caption = m_point.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
