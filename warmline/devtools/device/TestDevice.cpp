/*
 * Hands a pipe's parameters in and out as one whole map and joins their values into its key.
 */
#include "warmline/devtools/device/TestDevice.h"

namespace wl {

namespace {
constexpr const wchar_t* kStandard = L"ГОСТ";
}

void TestDevice::GetInfoMap(ParamMap& info) const {
    if (&info != &m_properties) info = m_properties;
}

bool TestDevice::SetInfoMap(const ParamMap& info) {
    m_properties = info;
    return true;
}

CString TestDevice::GetName() const { return L"Труба"; }

bool TestDevice::GetKey(CString& key) const {
    key = GetName() + L";";
    const auto standard = m_properties.find(kStandard);
    if (standard == m_properties.end()) return false;
    key += standard->second + L";";
    // The loop meets the standard again: ГОСТ "A" and Ду "B" give "Труба;A;A;B;".
    for (const auto& [name, value] : m_properties) key += value + L";";
    return true;
}

}  // namespace wl
