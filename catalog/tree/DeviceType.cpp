#include "catalog/tree/DeviceType.h"

#include "catalog/tree/ListSearch.h"

namespace kest::devices {

CDeviceType::CDeviceType(const CDeviceType& other)
    : CDeviceContainer(other), m_Groups(other.m_Groups) {
    AdoptGroups();
}

CDeviceType& CDeviceType::operator=(const CDeviceType& other) {
    if (this == &other) return *this;
    CDeviceContainer::operator=(other);
    m_Groups = other.m_Groups;
    AdoptGroups();
    return *this;
}

void CDeviceType::AdoptGroups() {
    for (CDeviceGroup& group : m_Groups) group.SetParentType(this);
}

CDeviceGroup* CDeviceType::AddGroup() {
    CDeviceGroup& group = m_Groups.emplace_back();
    group.SetParentType(this);
    return &group;
}

const CDeviceGroup* CDeviceType::FindGroup(int id) const {
    return detail::FindFirst(m_Groups, detail::HasId<CDeviceGroup>(id));
}

bool CDeviceType::RemoveGroup(int id) {
    return detail::RemoveFirst(m_Groups, detail::HasId<CDeviceGroup>(id));
}

}  // namespace kest::devices
