#include "warmline/plan-nodes/fixedsupport/FixedSupportFillers.h"

#include "warmline/plan-nodes/fixedsupport/FixedSupport.h"

namespace wl::plan {

void CFixedSupportPropFiller::FillProperties(CMFCPropertyGridCtrl*) {}

AcDbObjectId CFixedSupportPropFiller::GetObjectId() { return m_support.getObjectId(); }

const CString& CFixedSupportTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Неподвижные опоры";
    return kTypeName;
}

const CString& CFixedSupportTreeItemFiller::GetItemName() {
    m_caption = m_support.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
