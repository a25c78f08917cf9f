#include "model/base/AgentPropTemplateHolder.h"

#include "model/base/FileText.h"

namespace wl::BaseModel {

namespace {

constexpr const wchar_t* kRoot = L"substances";
constexpr const wchar_t* kSubstance = L"substance";
constexpr const wchar_t* kName = L"name";
constexpr const wchar_t* kRow = L"prp";
constexpr const wchar_t* kTemperature = L"t";
constexpr const wchar_t* kDensity = L"g";
constexpr const wchar_t* kHeatCapacity = L"c";
constexpr const wchar_t* kViscosity = L"h";

// At full precision: a file saved again keeps the numbers as they were typed.
double ReadNumber(const CMarkup& xml, const wchar_t* attribute) {
    return file::ReadReal(xml.GetAttrib(attribute));
}

AgentPropRows ReadRows(CMarkup& xml) {
    AgentPropRows rows;
    xml.IntoElem();
    while (xml.FindElem(kRow)) {
        rows.push_back({ReadNumber(xml, kTemperature), ReadNumber(xml, kDensity),
                        ReadNumber(xml, kHeatCapacity), ReadNumber(xml, kViscosity)});
    }
    xml.OutOfElem();
    return rows;
}

}  // namespace

struct CAgentPropTemplateHolder::Data {
    bool edited = false;
    TemplateMap templates;
    CString error;
};

CAgentPropTemplateHolder::CAgentPropTemplateHolder() = default;

CAgentPropTemplateHolder::CAgentPropTemplateHolder(const CAgentPropTemplateHolder& other) {
    m_Data->templates = other.m_Data->templates;
    m_Data->edited = true;
}

CAgentPropTemplateHolder& CAgentPropTemplateHolder::operator=(
    const CAgentPropTemplateHolder& other) {
    if (this != &other) m_Data->templates = other.m_Data->templates;
    m_Data->edited = true;
    return *this;
}

CAgentPropTemplateHolder::~CAgentPropTemplateHolder() = default;

bool CAgentPropTemplateHolder::Load(const wchar_t* path) {
    CMarkup xml;
    if (!file::OpenRoot(xml, path, kRoot, m_Data->error)) return false;
    TemplateMap loaded;
    xml.IntoElem();
    while (xml.FindElem(kSubstance)) {
        const std::wstring name = xml.GetAttrib(kName).str();
        loaded[name] = ReadRows(xml);
    }
    m_Data->templates = std::move(loaded);
    m_Data->error.Empty();
    return true;
}

bool CAgentPropTemplateHolder::Save(const wchar_t* path) {
    CMarkup xml = file::NewDocument();
    xml.AddElem(kRoot);
    xml.SetAttrib(file::kVersion, 1);
    xml.IntoElem();
    for (const auto& [name, rows] : m_Data->templates) {
        xml.AddElem(kSubstance);
        xml.SetAttrib(kName, name.c_str());
        xml.IntoElem();
        for (const AgentPropItem& row : rows) {
            xml.AddElem(kRow);
            xml.SetAttrib(kTemperature, file::NumberText(row.m_Temperature));
            xml.SetAttrib(kDensity, file::NumberText(row.m_Density));
            xml.SetAttrib(kHeatCapacity, file::NumberText(row.m_HeatCapacity));
            xml.SetAttrib(kViscosity, file::NumberText(row.m_DynamicViscosity));
        }
        xml.OutOfElem();
    }
    xml.OutOfElem();
    return file::SaveDocument(xml, path, m_Data->error);
}

const CString& CAgentPropTemplateHolder::GetError() const { return m_Data->error; }

void CAgentPropTemplateHolder::Add(const AgentPropTemplate& propTemplate) {
    m_Data->templates.emplace(propTemplate.first, propTemplate.second);
}

void CAgentPropTemplateHolder::Del(const std::wstring& name) { m_Data->templates.erase(name); }

void CAgentPropTemplateHolder::Del(const AgentPropTemplate* propTemplate) {
    if (propTemplate != nullptr) Del(propTemplate->first);
}

bool CAgentPropTemplateHolder::Edit(const AgentPropTemplate* oldTemplate,
                                    const AgentPropTemplate& newTemplate) {
    if (oldTemplate == nullptr) return false;
    TemplateMap& templates = m_Data->templates;
    const auto edited = templates.find(oldTemplate->first);
    if (edited == templates.end()) return false;
    if (newTemplate.first != oldTemplate->first && templates.contains(newTemplate.first))
        return false;
    // The new template may be the old one itself; take it before erasing.
    AgentPropTemplate changed = newTemplate;
    templates.erase(edited);
    templates.emplace(std::move(changed.first), std::move(changed.second));
    return true;
}

void CAgentPropTemplateHolder::Clear() { m_Data->templates.clear(); }

const CAgentPropTemplateHolder::TemplateMap& CAgentPropTemplateHolder::Get() const {
    return m_Data->templates;
}

bool CAgentPropTemplateHolder::GetTemplateByName(const std::wstring& name,
                                                 AgentPropTemplate& propTemplate) const {
    const auto found = m_Data->templates.find(name);
    if (found == m_Data->templates.end()) return false;
    propTemplate = {found->first, found->second};
    return true;
}

bool CAgentPropTemplateHolder::WasEdited() const { return m_Data->edited; }

void CAgentPropTemplateHolder::SetWasEdited(bool edited) { m_Data->edited = edited; }

}  // namespace wl::BaseModel
