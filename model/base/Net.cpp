#include "model/base/Net.h"

namespace wl::BaseModel {

struct CNet::Data {
    std::wstring marking;
    std::wstring description;
    LONG agentId = -1;
    double temperature = 0;
    double pressure = 0;
    NetFlags flags;
    bool operator==(const Data&) const = default;
};

CNet::CNet(const std::wstring& marking, const std::wstring& description, LONG agentId,
           double temperature, double pressure, const NetFlags& flags)
    : m_Data(Data{marking, description, agentId, temperature, pressure, flags}) {}

CNet::CNet(const std::wstring& marking, const std::wstring& description, LONG agentId,
           double temperature, double pressure, const NetFlags& flags, LONG id)
    : CModelId(id), m_Data(Data{marking, description, agentId, temperature, pressure, flags}) {}

CNet::CNet(const CNetTemplate& netTemplate)
    : CNet(netTemplate.GetMarking(), netTemplate.GetDesctiption(), -1,
           netTemplate.ProjectionTemperature(), netTemplate.ProjectionPressure(),
           netTemplate.GetFlags()) {}

CNet::CNet(const CNet& other) : CModelId(other.GetId()), m_Data(other.m_Data) {}

CNet& CNet::operator=(const CNet& other) = default;

CNet::~CNet() = default;

const wchar_t* CNet::GetObjName() const { return s_ObjectName; }

const std::wstring& CNet::GetMarking() const { return m_Data->marking; }
void CNet::SetMarking(const std::wstring& marking) { m_Data->marking = marking; }
const std::wstring& CNet::GetDescription() const { return m_Data->description; }
void CNet::SetDescription(const std::wstring& description) { m_Data->description = description; }
LONG CNet::GetAgentId() const { return m_Data->agentId; }
void CNet::SetAgentId(LONG agentId) { m_Data->agentId = agentId; }
double CNet::GetProjectionTemperature() const { return m_Data->temperature; }
void CNet::SetProjectionTemperature(double temperature) { m_Data->temperature = temperature; }
double CNet::GetProjectionPressure() const { return m_Data->pressure; }
void CNet::SetProjectionPressure(double pressure) { m_Data->pressure = pressure; }
const NetFlags& CNet::GetFlags() const { return m_Data->flags; }
void CNet::SetFlags(const NetFlags& flags) { m_Data->flags = flags; }

void CNet::CopyProp(const CNet& other) { m_Data = other.m_Data; }

bool operator==(const CNet& a, const CNet& b) {
    return a.GetId() == b.GetId() && *a.m_Data == *b.m_Data;
}

}  // namespace wl::BaseModel
