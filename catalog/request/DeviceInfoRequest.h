#pragma once
// A request for the catalog devices of one kind: optionally one table by its
// short path, and conditions on parameter values that must all hold.

#include <cstdint>
#include <map>
#include <vector>

#include "catalog/tree/DeviceParameter.h"
#include "platform/base/strings/CString.h"

namespace kest::devices {

class CDeviceGroup;

// The device's value is the left operand, the filter's the right one.
enum CDeviceParamCondition : std::int32_t {
    CondEqual = 0,
    CondNotEqual = 1,
    CondLess = 2,
    CondLessOrEqual = 3,
    CondGreater = 4,
    CondGreaterOrEqual = 5,
};

struct CDeviceParamFilter {
    CString m_Name;  // the parameter's short name, never its GUID
    CDeviceParamCondition m_Condition = CondEqual;
    ParameterTypes m_Type = ptText;
    CString m_Value;
};

class CDeviceInfoRequest {
public:
    explicit CDeviceInfoRequest(int deviceType) : m_DeviceType(deviceType) {}

    // False, with nothing added, when the kind takes no filter or has no
    // parameter of that name (also while its parameter list is unbuilt).
    bool AddFilter(const CString& name, CDeviceParamCondition condition, const CString& value);
    bool CheckDeviceProps(const std::map<CString, CString>& props) const;

    int GetDeviceType() const { return m_DeviceType; }
    const std::vector<CDeviceParamFilter>& GetFilters() const { return m_Filters; }
    const CString& GetTargetTablePath() const { return m_TargetTablePath; }
    void SetTargetTablePath(const CString& path) { m_TargetTablePath = path; }

private:
    std::vector<CDeviceParamFilter> m_Filters;
    CString m_TargetTablePath;
    int m_DeviceType;
};

class CFindGroupById {
public:
    explicit CFindGroupById(const int& id) : m_Id(id) {}
    bool operator()(const CDeviceGroup& group) const;

    int m_Id;
};

}  // namespace kest::devices
