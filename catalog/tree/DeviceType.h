#pragma once
// One device type of the catalog: a registered device kind with the top
// groups of its tree.

#include <list>

#include "catalog/tree/DeviceContainer.h"
#include "catalog/tree/DeviceGroup.h"

namespace kest::devices {

class CDeviceType : public CDeviceContainer {
public:
    CDeviceType() = default;
    // The copy's top groups name the copy as their type.
    CDeviceType(const CDeviceType& other);
    CDeviceType& operator=(const CDeviceType& other);
    ~CDeviceType() = default;

    CDeviceGroup* AddGroup();
    // Top groups only.
    const CDeviceGroup* FindGroup(int id) const;
    bool RemoveGroup(int id);
    const std::list<CDeviceGroup>& GetGroups() const { return m_Groups; }
    std::list<CDeviceGroup>& GetGroups4M() { return m_Groups; }

private:
    void AdoptGroups();

    std::list<CDeviceGroup> m_Groups;
};

}  // namespace kest::devices
