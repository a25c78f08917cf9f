#include "model/base/Source.h"

namespace wl::BaseModel {

struct CSource::Data {
    std::wstring marking;
    std::wstring description;
    std::vector<LONG> systems;
    int scheme = 0;
    bool operator==(const Data&) const = default;
};

CSource::CSource(const std::wstring& marking, const std::wstring& description,
                 const std::vector<LONG>& systems)
    : m_Data(Data{marking, description, systems, 0}) {}

CSource::CSource(const std::wstring& marking, const std::wstring& description,
                 const std::vector<LONG>& systems, LONG id)
    : CModelId(id), m_Data(Data{marking, description, systems, 0}) {}

CSource::CSource(const CSource& other) : CModelId(other.GetId()), m_Data(other.m_Data) {}

CSource& CSource::operator=(const CSource& other) = default;

CSource::~CSource() = default;

const wchar_t* CSource::GetObjName() const { return s_ObjectName; }

const std::wstring& CSource::GetMarking() const { return m_Data->marking; }
void CSource::SetMarking(const std::wstring& marking) { m_Data->marking = marking; }
const std::wstring& CSource::GetDescription() const { return m_Data->description; }
void CSource::SetDescription(const std::wstring& description) { m_Data->description = description; }
const std::vector<LONG>& CSource::GetSystems() const { return m_Data->systems; }
void CSource::SetSystems(const std::vector<LONG>& systems) { m_Data->systems = systems; }
const std::vector<LONG>& CSource::GetContainingId() const { return m_Data->systems; }
int CSource::GetScheme() const { return m_Data->scheme; }
void CSource::SetScheme(int scheme) { m_Data->scheme = scheme; }

bool operator==(const CSource& a, const CSource& b) {
    return a.GetId() == b.GetId() && *a.m_Data == *b.m_Data;
}

}  // namespace wl::BaseModel
