#include "catalog/tree/Device.h"

#include "catalog/tree/DeviceGroup.h"
#include "catalog/tree/DeviceType.h"
#include "catalog/tree/Lineage.h"
#include "catalog/tree/ListSearch.h"

namespace kest::devices {

const CDeviceMinorParameter* CDevice::AddProp(const CDeviceMinorParameter& prop) {
    m_Props.push_back(prop);
    return &m_Props.back();
}

void CDevice::RemovePropByGuid(const CString& guid) {
    detail::RemoveFirst(m_Props, detail::HasGuid<CDeviceMinorParameter>(guid));
}

bool CDevice::GetKey(KeyDV& key) const {
    constexpr std::size_t kMostGroups = KeyDV::_VALUES_COUNT - 2;
    if (m_ParentTable == nullptr || m_ParentTable->GetParentGroup() == nullptr) return false;
    const detail::Lineage lineage = detail::LineageOf(*m_ParentTable->GetParentGroup());
    if (lineage.type == nullptr || lineage.groups.size() > kMostGroups) return false;
    KeyDV filled;
    std::size_t next = 0;
    filled.m_Values[next++] = lineage.type->GetId();
    for (auto group = lineage.groups.rbegin(); group != lineage.groups.rend(); ++group)
        filled.m_Values[next++] = (*group)->GetId();
    filled.m_Values[next] = m_ParentTable->GetId();
    filled.m_DeviceId = m_Id;
    key = filled;
    return true;
}

}  // namespace kest::devices
