#pragma once
// A parameter definition (which parameters the devices below a node carry)
// and a parameter value (one identifier with its text).

#include <cstdint>
#include <vector>

#include "platform/base/strings/CString.h"

namespace kest::devices {

enum ParameterTypes : std::int32_t {
    ptText = 0,
    ptInteger = 1,
    ptReal = 2,
    ptBoolean = 3,
    ptChoice = 4,
};

enum ParameterDimensions : std::int32_t {
    pdNone = 0,
    pdLength = 1,
    pdMass = 2,
    pdPressure = 3,
    pdVolume = 5,
    pdAngle = 6,
    pdForce = 7,
    pdDensity = 8,
};

class CDeviceParameter {
public:
    CDeviceParameter() = default;
    CDeviceParameter(const CString& guid, const CString& name, const CString& description,
                     bool obligation, ParameterTypes type, ParameterDimensions dimension = pdNone,
                     const CString& unit = CString(), std::vector<CString> options = {});

    // Name, type and options decide; identifier, caption, obligation,
    // dimension and unit do not.
    bool operator==(const CDeviceParameter& other) const;
    bool operator!=(const CDeviceParameter& other) const { return !(*this == other); }

    // True for "true" in any letter case, false for everything else.
    static bool IsParamValTrue(const CString& text);

    const CString& GetGuid() const { return m_Guid; }
    void SetGuid(const CString& guid) { m_Guid = guid; }
    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    const CString& GetDescription() const { return m_Description; }
    void SetDescription(const CString& description) { m_Description = description; }
    bool GetObligation() const { return m_Obligation; }
    void SetObligation(bool obligation) { m_Obligation = obligation; }
    ParameterTypes GetType() const { return m_Type; }
    void SetType(ParameterTypes type) { m_Type = type; }
    ParameterDimensions GetDimension() const { return m_Dimension; }
    void SetDimension(ParameterDimensions dimension) { m_Dimension = dimension; }
    const CString& GetUnit() const { return m_Unit; }
    void SetUnit(const CString& unit) { m_Unit = unit; }
    const std::vector<CString>& GetOptions() const { return m_Options; }
    std::vector<CString>& GetOptions4M() { return m_Options; }
    void AddOptions(const CString& option) { m_Options.push_back(option); }

private:
    CString m_Guid;
    CString m_Name;
    CString m_Description;
    bool m_Obligation = false;
    ParameterTypes m_Type = ptText;
    ParameterDimensions m_Dimension = pdNone;
    CString m_Unit;
    std::vector<CString> m_Options;
};

class CDeviceMinorParameter {
public:
    CDeviceMinorParameter() = default;
    CDeviceMinorParameter(const CString& guid, const CString& value)
        : m_Guid(guid), m_Value(value) {}

    const CString& GetGuid() const { return m_Guid; }
    void SetGuid(const CString& guid) { m_Guid = guid; }
    const CString& GetValue() const { return m_Value; }
    void SetValue(const CString& value) { m_Value = value; }

private:
    CString m_Guid;
    CString m_Value;
};

}  // namespace kest::devices
