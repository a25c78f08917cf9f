#include "catalog/tree/DeviceTable.h"

#include <algorithm>

#include "catalog/tree/DeviceGroup.h"
#include "catalog/tree/Lineage.h"
#include "catalog/tree/ListSearch.h"

namespace kest::devices {

CDeviceTable::CDeviceTable(const CDeviceTable& other)
    : CDeviceContainer(other),
      CMinorProps(other),
      m_ImageUrl(other.m_ImageUrl),
      m_Specification(other.m_Specification),
      m_ParentGroup(other.m_ParentGroup),
      m_Devices(other.m_Devices),
      m_ExcludedParams(other.m_ExcludedParams) {
    AdoptDevices();
}

CDeviceTable& CDeviceTable::operator=(const CDeviceTable& other) {
    if (this == &other) return *this;
    CDeviceContainer::operator=(other);
    CMinorProps::operator=(other);
    m_ImageUrl = other.m_ImageUrl;
    m_Specification = other.m_Specification;
    m_ParentGroup = other.m_ParentGroup;
    m_Devices = other.m_Devices;
    m_ExcludedParams = other.m_ExcludedParams;
    AdoptDevices();
    return *this;
}

void CDeviceTable::AdoptDevices() {
    for (CDevice& device : m_Devices) device.SetParentTable(this);
}

const CDevice* CDeviceTable::AddDevice(CDevice& device) {
    device.SetParentTable(this);
    m_Devices.push_back(device);
    return &m_Devices.back();
}

const CDevice* CDeviceTable::FindDevice(int id) const {
    return detail::FindFirst(m_Devices, detail::HasId<CDevice>(id));
}

bool CDeviceTable::RemoveDevice(int id) {
    return detail::RemoveFirst(m_Devices, detail::HasId<CDevice>(id));
}

bool CDeviceTable::RemoveExcludedParamByGuid(const CString& guid) {
    const auto found = std::find(m_ExcludedParams.begin(), m_ExcludedParams.end(), guid);
    if (found == m_ExcludedParams.end()) return false;
    m_ExcludedParams.erase(found);
    return true;
}

void CDeviceTable::CollectBaseDeviceProps(std::list<CDeviceParameter>& props) const {
    if (m_ParentGroup != nullptr) {
        std::list<CDeviceParameter> inherited;
        m_ParentGroup->CollectBaseDeviceProps(inherited);
        props.splice(props.end(), inherited);
    }
    props.insert(props.end(), GetBaseProps().begin(), GetBaseProps().end());
}

void CDeviceTable::CollectMinorDeviceProps(std::list<CDeviceMinorParameter>& props) const {
    if (m_ParentGroup != nullptr) {
        std::list<CDeviceMinorParameter> inherited;
        m_ParentGroup->CollectMinorDeviceProps(inherited);
        props.splice(props.end(), inherited);
    }
    props.insert(props.end(), GetMinorProps().begin(), GetMinorProps().end());
}

bool CDeviceTable::GetDevicePropsMap(int id, std::map<CString, CString>& props) const {
    const detail::TableProps table = detail::PropsOf(*this);
    if (table.definitions.empty()) return false;
    const CDevice* device = FindDevice(id);
    if (device == nullptr) return false;
    detail::FillDeviceProps(table, *device, props);
    return true;
}

CString CDeviceTable::GetShortPath() const {
    if (m_ParentGroup == nullptr) return GetName();
    return m_ParentGroup->GetShortPath() + L" \\ " + GetName();
}

}  // namespace kest::devices
