#include "catalog/tree/Device.h"

#include <utility>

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
    if (m_ParentTable == nullptr || m_ParentTable->GetParentGroup() == nullptr) return false;
    const detail::Lineage lineage = detail::LineageOf(*m_ParentTable->GetParentGroup());
    // The table, its groups and its type must all find room in the key.
    if (lineage.type == nullptr || lineage.groups.size() + 2 > KeyDV::_VALUES_COUNT) return false;
    KeyDV filled;
    auto& values = filled.m_Values;
    // The path upwards: the table, the groups from the parent group out, the type.
    std::size_t next = 0;
    values[next++] = m_ParentTable->GetId();
    for (const CDeviceGroup* group : lineage.groups) values[next++] = group->GetId();
    values[next] = lineage.type->GetId();
    // Turned round: each value from the back that holds an id swaps with the next front one.
    std::size_t front = 0;
    for (std::size_t back = values.size() - 1; front < back; --back)
        if (values[back] != KeyDV::_UNDEF_VAL) std::swap(values[front++], values[back]);
    filled.m_DeviceId = m_Id;
    key = filled;
    return true;
}

}  // namespace kest::devices
