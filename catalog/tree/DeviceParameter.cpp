#include "catalog/tree/DeviceParameter.h"

#include <utility>

namespace kest::devices {

CDeviceParameter::CDeviceParameter(const CString& guid, const CString& name,
                                   const CString& description, bool obligation, ParameterTypes type,
                                   ParameterDimensions dimension, const CString& unit,
                                   std::vector<CString> options)
    : m_Guid(guid),
      m_Name(name),
      m_Description(description),
      m_Obligation(obligation),
      m_Type(type),
      m_Dimension(dimension),
      m_Unit(unit),
      m_Options(std::move(options)) {}

bool CDeviceParameter::operator==(const CDeviceParameter& other) const {
    return m_Name == other.m_Name && m_Type == other.m_Type && m_Options == other.m_Options;
}

bool CDeviceParameter::IsParamValTrue(const CString& text) {
    CString lower = text;
    return lower.MakeLower() == L"true";
}

}  // namespace kest::devices
