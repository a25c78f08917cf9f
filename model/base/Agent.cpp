#include "model/base/Agent.h"

namespace wl::BaseModel {

struct CAgent::Data {
    std::wstring name;
    std::wstring description;
    LONG paramTableId = -1;
    bool operator==(const Data&) const = default;
};

CAgent::CAgent(const std::wstring& name, const std::wstring& description, LONG paramTableId)
    : m_Data(Data{name, description, paramTableId}) {}

CAgent::CAgent(const std::wstring& name, const std::wstring& description, LONG paramTableId,
               LONG id)
    : CModelId(id), m_Data(Data{name, description, paramTableId}) {}

CAgent::CAgent(const CAgent& other) : CModelId(other.GetId()), m_Data(other.m_Data) {}

CAgent& CAgent::operator=(const CAgent& other) = default;

CAgent::~CAgent() = default;

const wchar_t* CAgent::GetObjName() const { return s_ObjectName; }

const std::wstring& CAgent::GetName() const { return m_Data->name; }

const std::wstring& CAgent::GetDescription() const { return m_Data->description; }

LONG CAgent::GetParamTableId() const { return m_Data->paramTableId; }

bool operator==(const CAgent& a, const CAgent& b) {
    return a.GetId() == b.GetId() && *a.m_Data == *b.m_Data;
}

}  // namespace wl::BaseModel
