/*
 * Keeps a node's parameter definitions in a list, so a pointer from AddBaseProp survives later
 * additions, and defines the process-wide id counter.
 */
#include "catalog/tree/DeviceContainer.h"

#include "catalog/tree/ListSearch.h"

namespace kest::devices {

int CDeviceContainer::m_MaxId = 0;

const CDeviceParameter* CDeviceContainer::AddBaseProp(const CDeviceParameter& prop) {
    m_BaseProps.push_back(prop);
    return &m_BaseProps.back();
}

void CDeviceContainer::RemoveBasePropByGuid(const CString& guid) {
    detail::RemoveFirst(m_BaseProps, detail::HasGuid<CDeviceParameter>(guid));
}

}  // namespace kest::devices
