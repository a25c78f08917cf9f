#include "catalog/kinds/DeviceInfo.h"

namespace kest::devices {

bool CDeviceInfo::operator==(const CDeviceInfo& other) const {
    return this == &other || (m_NDoc == other.m_NDoc && m_Key == other.m_Key &&
                              m_Manufacturer == other.m_Manufacturer);
}

bool CDeviceInfo::GetInfoMap(PropsMap& out) const {
    if (m_InfoMap.empty()) return false;
    if (&out != &m_InfoMap) out = m_InfoMap;
    return true;
}

void CDeviceInfo::StoreInfoMap(const PropsMap& props) {
    if (&props != &m_InfoMap) m_InfoMap = props;
}

bool CDeviceInfo::GetPropByName(const PropsMap& props, const CString& name, CString& value) {
    const auto found = props.find(name);
    if (found == props.end()) return false;
    value = found->second;
    return true;
}

void CDeviceInfo::SetParam(std::list<CDeviceParameter>& props, const CString& guid,
                           const CString& name, const CString& description, bool obligation,
                           ParameterTypes type) {
    props.emplace_back(guid, name, description, obligation, type);
}

void CDeviceInfo::SetParam(std::list<CDeviceParameter>& props, const CString& guid,
                           const CString& name, const CString& description, bool obligation,
                           ParameterTypes type, const std::vector<CString>& options) {
    props.emplace_back(guid, name, description, obligation, type, pdNone, CString(), options);
}

void CDeviceInfo::SetParam(std::list<CDeviceParameter>& props, const CString& guid,
                           const CString& name, const CString& description, bool obligation,
                           ParameterTypes type, ParameterDimensions dimension,
                           const CString& unit) {
    props.emplace_back(guid, name, description, obligation, type, dimension, unit);
}

}  // namespace kest::devices
