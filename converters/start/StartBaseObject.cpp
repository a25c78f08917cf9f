#include "converters/start/StartBaseObject.h"

namespace start {

CStartBaseObject::CStartBaseObject(START::TYPE type) : m_type(type) {}

CStartBaseObject::CStartBaseObject(const CStartBaseObject& other)
    : CBaseData(other), m_type(other.m_type), m_names(other.m_names) {}

CStartBaseObject& CStartBaseObject::operator=(const CStartBaseObject& other) {
    CBaseData::operator=(other);
    m_type = other.m_type;
    m_names = other.m_names;
    return *this;
}

CStartBaseObject::~CStartBaseObject() = default;

void CStartBaseObject::GetItems(std::vector<const CStartTag*>& items) const { items = m_keys; }

void CStartBaseObject::FillSection(std::vector<std::pair<std::wstring, std::wstring>>&, int, int,
                                   const std::wstring&) const {}

void CStartBaseObject::LoadSection(const std::vector<std::pair<std::wstring, std::wstring>>&, int,
                                   int, const std::wstring&) {}

bool CStartBaseObject::Init() { return false; }

bool CStartBaseObject::AddVersionName(const std::wstring& version, const std::wstring& name) {
    return m_names.Add(version, name);
}

bool CStartBaseObject::Save(const CStartVersion& target, CIniFile& file) const {
    if (!m_names.KnownIn(target)) return true;
    CIniFile::CIniSectionW* section = file.GetSection(m_names.NameFor(target));
    if (section == nullptr) return false;
    for (const CStartTag* key : m_keys)
        if (!key->Save(*section, target)) return false;
    return true;
}

}  // namespace start
