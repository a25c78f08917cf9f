#pragma once
// The property table of a heat carrier: density, heat capacity and dynamic
// viscosity over temperature, read between its rows.

#include <string>
#include <utility>
#include <vector>

#include "model/base/DeepPtr.h"
#include "model/base/ModelId.h"

namespace wl::BaseModel {

struct AgentPropItem {
    static const int s_Version = 1;

    double m_Temperature = 0;  // degrees Celsius
    double m_Density = 0;      // kilograms per cubic metre
    double m_HeatCapacity = 0;
    double m_DynamicViscosity = 0;

    bool operator==(const AgentPropItem&) const = default;
};

using AgentPropRows = std::vector<AgentPropItem>;
// A property template of the substances file: its name and its rows.
using AgentPropTemplate = std::pair<std::wstring, AgentPropRows>;

class CAgentProp : public CModelId {
public:
    static const int s_Version = 1;

    CAgentProp(const std::wstring& name, const AgentPropRows& rows);
    CAgentProp(const std::wstring& name, const AgentPropRows& rows, LONG id);
    explicit CAgentProp(const AgentPropTemplate& propTemplate);
    CAgentProp(const AgentPropTemplate& propTemplate, LONG id);
    CAgentProp(const CAgentProp& other);
    CAgentProp& operator=(const CAgentProp& other);
    ~CAgentProp() override;

    const wchar_t* GetObjName() const override;

    const std::wstring& GetName() const;
    const AgentPropRows& GetAgentProp() const;

    // The column's value at the temperature: linear between the two rows around
    // it, and along the first or last interval beyond the ends of the table. A
    // one-row table holds its value at every temperature; an empty table and a
    // temperature that is not a number give 0.
    double GetDensity(double temperature) const;
    double GetHeatCapacity(double temperature) const;
    double GetDynamicViscosity(double temperature) const;

    friend bool operator==(const CAgentProp& a, const CAgentProp& b);

private:
    static constexpr const wchar_t* s_ObjectName = L"СвойстваВещества";
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
