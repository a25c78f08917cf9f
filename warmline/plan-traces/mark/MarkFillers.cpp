#include "warmline/plan-traces/mark/MarkFillers.h"

#include "common/text/NumberText.h"
#include "warmline/plan-traces/mark/MarkPoint.h"

namespace wl::plan {

void CMarkPointPropFiller::FillProperties(CMFCPropertyGridCtrl*) {}

AcDbObjectId CMarkPointPropFiller::GetObjectId() { return m_point.getObjectId(); }

const CString& CMarkPointTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Отметки";
    return kTypeName;
}

const CString& CMarkPointTreeItemFiller::GetItemName() {
    m_caption =
        cmnCommonFuncs::double2string(m_point.GetInfo().GetMark(), 2, 0.0, true, false) + L" м";
    return m_caption;
}

}  // namespace wl::plan
