#include "warmline/plan-nodes/slsupport/SLSupportFillers.h"

#include "warmline/plan-nodes/slsupport/SLSupport.h"

namespace wl::plan {

void CSLSupportPropFiller::FillProperties(CMFCPropertyGridCtrl*) {}

AcDbObjectId CSLSupportPropFiller::GetObjectId() { return m_support.getObjectId(); }

const CString& CSLSupportTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Опоры";
    return kTypeName;
}

const CString& CSLSupportTreeItemFiller::GetItemName() {
    static const CString kItemName = L"Опора";
    return kItemName;
}

CSLSupportTreeItemFiller& SLSupportTreeItemFiller() {
    static CSLSupportTreeItemFiller filler;
    return filler;
}

}  // namespace wl::plan
