/*
 * Gives the navigator the consumer connection's object id, its fixed group name and its caption.
 */
#include "warmline/plan-nodes/consumer/ConsumerFillers.h"

#include "warmline/plan-nodes/consumer/ConsumerPoint.h"

namespace wl::plan {

void CPlnConsumerPropFiller::FillProperties(CMFCPropertyGridCtrl*) {}

AcDbObjectId CPlnConsumerPropFiller::GetObjectId() { return m_point.getObjectId(); }

const CString& CPlnConsumerTreeItemFiller::GetTypeName() {
    static const CString kTypeName = L"Потребители";
    return kTypeName;
}

// The caption is kept in a member because a reference is returned; the next call overwrites it.
const CString& CPlnConsumerTreeItemFiller::GetItemName() {
    m_caption = m_point.GetInfo().GetName();
    return m_caption;
}

}  // namespace wl::plan
