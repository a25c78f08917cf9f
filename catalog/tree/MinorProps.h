#pragma once
// The parameter values a group or a table shares with every device below it.

#include <list>

#include "catalog/tree/DeviceParameter.h"

namespace kest::devices {

class CMinorProps {
public:
    const std::list<CDeviceMinorParameter>& GetMinorProps() const { return m_MinorProps; }
    std::list<CDeviceMinorParameter>& GetMinorProps4M() { return m_MinorProps; }
    void SetMinorProps(const std::list<CDeviceMinorParameter>& props) { m_MinorProps = props; }
    const CDeviceMinorParameter* AddMinorProp(const CDeviceMinorParameter& prop);
    void RemoveMinorPropByGuid(const CString& guid);
    // Removes the stored element at that very address; an equal value elsewhere stays.
    void RemoveMinorPropByRef(const CDeviceMinorParameter& prop);
    void RemoveAllMinorProps() { m_MinorProps.clear(); }

private:
    std::list<CDeviceMinorParameter> m_MinorProps;
};

}  // namespace kest::devices
