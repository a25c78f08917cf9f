#include "model/base/SystemTemplateHolder.h"

#include "model/base/FileText.h"

namespace wl::BaseModel {

namespace {

constexpr const wchar_t* kRoot = L"systems";
constexpr const wchar_t* kSystem = L"system";
constexpr const wchar_t* kName = L"name";
constexpr const wchar_t* kClosed = L"closed";
constexpr const wchar_t* kNum = L"num";
constexpr const wchar_t* kNet = L"net";
constexpr const wchar_t* kValue = L"val";

// Systems are closed unless the file says otherwise; only an open one carries
// the attribute, so files of closed systems keep their plain layout.
bool ReadClosed(const CMarkup& xml) {
    const CString closed = xml.GetAttrib(kClosed);
    return closed.IsEmpty() || file::ReadFlag(closed);
}

}  // namespace

struct CSystemTemplateHolder::Data {
    bool edited = false;
    TemplateMap templates;
    CString error;
};

CSystemTemplateHolder::CSystemTemplateHolder() = default;

CSystemTemplateHolder::CSystemTemplateHolder(const CSystemTemplateHolder& other) {
    m_Data->templates = other.m_Data->templates;
}

CSystemTemplateHolder& CSystemTemplateHolder::operator=(const CSystemTemplateHolder& other) {
    if (this != &other) m_Data->templates = other.m_Data->templates;
    return *this;
}

CSystemTemplateHolder::~CSystemTemplateHolder() = default;

bool CSystemTemplateHolder::Load(const wchar_t* path) {
    CMarkup xml;
    if (!file::OpenRoot(xml, path, kRoot, m_Data->error)) return false;
    TemplateMap loaded;
    xml.IntoElem();
    while (xml.FindElem(kSystem)) {
        CSystemTemplate read;
        read.SetName(xml.GetAttrib(kName).str());
        read.SetClosed(ReadClosed(xml));
        xml.IntoElem();
        if (!xml.FindElem(kNum)) {
            m_Data->error =
                file::FileError(path, L"system '" + CString(read.GetName()) + L"' has no <num>");
            return false;
        }
        read.SetNum(file::ReadInt(xml.GetAttrib(kValue)));
        while (xml.FindElem(kNet)) read.SetNet(xml.GetAttrib(kValue).str());
        xml.OutOfElem();
        loaded[read.GetName()] = read;
    }
    m_Data->templates = std::move(loaded);
    m_Data->error.Empty();
    return true;
}

bool CSystemTemplateHolder::Save(const wchar_t* path) {
    CMarkup xml = file::NewDocument();
    xml.AddElem(kRoot);
    xml.SetAttrib(file::kVersion, 1);
    xml.IntoElem();
    for (const auto& [name, systemTemplate] : m_Data->templates) {
        xml.AddElem(kSystem);
        xml.SetAttrib(kName, name.c_str());
        if (!systemTemplate.IsClosed()) xml.SetAttrib(kClosed, file::FlagText(false));
        xml.IntoElem();
        xml.AddElem(kNum);
        xml.SetAttrib(kValue, systemTemplate.GetNum());
        for (const std::wstring& marking : systemTemplate.GetNets()) {
            xml.AddElem(kNet);
            xml.SetAttrib(kValue, marking.c_str());
        }
        xml.OutOfElem();
    }
    xml.OutOfElem();
    return file::SaveDocument(xml, path, m_Data->error);
}

const CString& CSystemTemplateHolder::GetError() const { return m_Data->error; }

void CSystemTemplateHolder::Add(const CSystemTemplate& systemTemplate) {
    m_Data->templates[systemTemplate.GetName()] = systemTemplate;
}

void CSystemTemplateHolder::Del(const std::wstring& name) { m_Data->templates.erase(name); }

void CSystemTemplateHolder::Edit(const CSystemTemplate* oldTemplate,
                                 const CSystemTemplate& changed) {
    if (oldTemplate == nullptr) return;
    // Both may be the stored template that the erase below destroys.
    const CSystemTemplate copy = changed;
    m_Data->templates.erase(std::wstring(oldTemplate->GetName()));
    Add(copy);
}

void CSystemTemplateHolder::Clear() { m_Data->templates.clear(); }

const CSystemTemplate* CSystemTemplateHolder::GetTemplateByName(const std::wstring& name) const {
    const auto found = m_Data->templates.find(name);
    return found != m_Data->templates.end() ? &found->second : nullptr;
}

const CSystemTemplateHolder::TemplateMap& CSystemTemplateHolder::Get() const {
    return m_Data->templates;
}

bool CSystemTemplateHolder::WasEdited() const { return m_Data->edited; }

void CSystemTemplateHolder::SetWasEdited() { m_Data->edited = true; }

}  // namespace wl::BaseModel
