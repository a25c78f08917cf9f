#include "model/base/AgentProp.h"

#include <cmath>

namespace wl::BaseModel {

namespace {

using Column = double AgentPropItem::*;

// The straight line through the two rows, at x; a zero-width interval gives the
// upper row's value rather than a division by zero.
double Along(const AgentPropItem& lower, const AgentPropItem& upper, Column column, double x) {
    const double width = upper.m_Temperature - lower.m_Temperature;
    if (width == 0) return upper.*column;
    return lower.*column + ((upper.*column - lower.*column) / width) * (x - lower.m_Temperature);
}

double Interpolate(const AgentPropRows& rows, Column column, double x) {
    if (rows.empty() || std::isnan(x)) return 0;
    if (rows.size() == 1) return rows.front().*column;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (x <= rows[i].m_Temperature) return Along(rows[i - 1], rows[i], column, x);
    }
    // Above the last row the table goes on as its last interval does, as it does
    // below the first: a carrier hotter than the table still has a density.
    return Along(rows[rows.size() - 2], rows.back(), column, x);
}

}  // namespace

struct CAgentProp::Data {
    std::wstring name;
    AgentPropRows rows;
    bool operator==(const Data&) const = default;
};

CAgentProp::CAgentProp(const std::wstring& name, const AgentPropRows& rows)
    : m_Data(Data{name, rows}) {}

CAgentProp::CAgentProp(const std::wstring& name, const AgentPropRows& rows, LONG id)
    : CModelId(id), m_Data(Data{name, rows}) {}

CAgentProp::CAgentProp(const AgentPropTemplate& propTemplate)
    : CAgentProp(propTemplate.first, propTemplate.second) {}

CAgentProp::CAgentProp(const AgentPropTemplate& propTemplate, LONG id)
    : CAgentProp(propTemplate.first, propTemplate.second, id) {}

CAgentProp::CAgentProp(const CAgentProp& other) : CModelId(other.GetId()), m_Data(other.m_Data) {}

CAgentProp& CAgentProp::operator=(const CAgentProp& other) = default;

CAgentProp::~CAgentProp() = default;

const wchar_t* CAgentProp::GetObjName() const { return s_ObjectName; }

const std::wstring& CAgentProp::GetName() const { return m_Data->name; }

const AgentPropRows& CAgentProp::GetAgentProp() const { return m_Data->rows; }

double CAgentProp::GetDensity(double temperature) const {
    return Interpolate(m_Data->rows, &AgentPropItem::m_Density, temperature);
}

double CAgentProp::GetHeatCapacity(double temperature) const {
    return Interpolate(m_Data->rows, &AgentPropItem::m_HeatCapacity, temperature);
}

double CAgentProp::GetDynamicViscosity(double temperature) const {
    return Interpolate(m_Data->rows, &AgentPropItem::m_DynamicViscosity, temperature);
}

bool operator==(const CAgentProp& a, const CAgentProp& b) {
    return a.GetId() == b.GetId() && *a.m_Data == *b.m_Data;
}

}  // namespace wl::BaseModel
