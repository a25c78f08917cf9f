#include "model/base/System.h"

#include "model/base/BaseModel.h"

namespace wl::BaseModel {

struct CSystem::Data {
    std::wstring name;
    int scheme = 0;
    bool closed = true;
    std::vector<LONG> nets;
    bool operator==(const Data&) const = default;
};

CSystem::CSystem(const std::wstring& name, int scheme, bool closed, const std::vector<LONG>& nets)
    : m_Data(Data{name, scheme, closed, nets}) {}

CSystem::CSystem(const std::wstring& name, int scheme, bool closed, const std::vector<LONG>& nets,
                 LONG id)
    : CModelId(id), m_Data(Data{name, scheme, closed, nets}) {}

CSystem::CSystem(const CSystemTemplate& systemTemplate, CBaseModel& model)
    : m_Data(
          Data{systemTemplate.GetName(), systemTemplate.GetNum(), systemTemplate.IsClosed(), {}}) {
    for (const std::wstring& marking : systemTemplate.GetNets()) {
        const LONG netId = model.AddNet(marking);
        if (netId != -1) m_Data->nets.push_back(netId);
    }
}

CSystem::CSystem(const CSystem& other) : CModelId(other.GetId()), m_Data(other.m_Data) {}

CSystem& CSystem::operator=(const CSystem& other) = default;

CSystem::~CSystem() = default;

const wchar_t* CSystem::GetObjName() const { return s_ObjectName; }

const std::wstring& CSystem::GetName() const { return m_Data->name; }
void CSystem::SetName(const std::wstring& name) { m_Data->name = name; }
int CSystem::GetScheme() const { return m_Data->scheme; }
void CSystem::SetScheme(int scheme) { m_Data->scheme = scheme; }
bool CSystem::IsClosed() const { return m_Data->closed; }
void CSystem::SetClosed(bool closed) { m_Data->closed = closed; }
const std::vector<LONG>& CSystem::GetNets() const { return m_Data->nets; }
void CSystem::SetNets(const std::vector<LONG>& nets) { m_Data->nets = nets; }
void CSystem::SetNet(LONG netId) { m_Data->nets.push_back(netId); }
const std::vector<LONG>& CSystem::GetContainingId() const { return m_Data->nets; }

bool operator==(const CSystem& a, const CSystem& b) {
    return a.GetId() == b.GetId() && *a.m_Data == *b.m_Data;
}

}  // namespace wl::BaseModel
