#include "catalog/tree/MinorProps.h"

#include "catalog/tree/ListSearch.h"

namespace kest::devices {

const CDeviceMinorParameter* CMinorProps::AddMinorProp(const CDeviceMinorParameter& prop) {
    m_MinorProps.push_back(prop);
    return &m_MinorProps.back();
}

void CMinorProps::RemoveMinorPropByGuid(const CString& guid) {
    detail::RemoveFirst(m_MinorProps, detail::HasGuid<CDeviceMinorParameter>(guid));
}

void CMinorProps::RemoveMinorPropByRef(const CDeviceMinorParameter& prop) {
    detail::RemoveFirst(m_MinorProps,
                        [&prop](const CDeviceMinorParameter& stored) { return &stored == &prop; });
}

}  // namespace kest::devices
