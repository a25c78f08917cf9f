#include "model/base/NetTemplateHolder.h"

#include <algorithm>
#include <optional>

#include "model/base/FileText.h"

namespace wl::BaseModel {

namespace {

constexpr const wchar_t* kRoot = L"nets";
constexpr const wchar_t* kNet = L"net";
constexpr const wchar_t* kMarking = L"marking";
constexpr const wchar_t* kAgent = L"agent";
constexpr const wchar_t* kTemperature = L"t";
constexpr const wchar_t* kPressure = L"p";
constexpr const wchar_t* kDescription = L"description";
constexpr const wchar_t* kFlags = L"flags";
constexpr const wchar_t* kForce = L"force";
constexpr const wchar_t* kFromSource = L"fromSource";
constexpr const wchar_t* kPair = L"pair";
constexpr const wchar_t* kPairName = L"pair-name";
constexpr const wchar_t* kName = L"name";
constexpr const wchar_t* kValue = L"val";

// Reads the children of one "net" in their fixed order; on a missing one
// `missing` names it and nothing is returned.
std::optional<CNetTemplate> ReadNet(CMarkup& xml, CString& missing) {
    auto need = [&](const wchar_t* tag) {
        if (xml.FindElem(tag)) return true;
        missing = tag;
        return false;
    };
    CNetTemplate net;
    xml.IntoElem();
    if (!need(kMarking)) return std::nullopt;
    net.SetMarking(xml.GetAttrib(kName).str());
    if (!need(kAgent)) return std::nullopt;
    net.SetAgent(xml.GetAttrib(kName).str());
    if (!need(kTemperature)) return std::nullopt;
    net.SetProjectionTemperature(file::ReadReal(xml.GetAttrib(kValue)));
    if (!need(kPressure)) return std::nullopt;
    net.SetProjectionPressure(file::ReadReal(xml.GetAttrib(kValue)));
    if (!need(kDescription)) return std::nullopt;
    net.SetDesctiption(xml.GetData().str());
    if (!need(kFlags)) return std::nullopt;
    NetFlags flags;
    xml.IntoElem();
    for (auto [tag, flag] :
         {std::pair{kForce, &flags.m_Force}, std::pair{kFromSource, &flags.m_FromSource},
          std::pair{kPair, &flags.m_Pair}}) {
        if (!need(tag)) return std::nullopt;
        *flag = file::ReadFlag(xml.GetAttrib(kValue));
    }
    if (flags.m_Pair && xml.FindElem(kPairName)) flags.m_PairName = xml.GetAttrib(kValue).str();
    xml.OutOfElem();
    xml.OutOfElem();
    net.SetFlags(flags);
    return net;
}

// The first template with the marking, in a list const or not.
template <class List>
auto FirstWithMarking(List& list, const std::wstring& marking) {
    return std::find_if(list.begin(), list.end(),
                        [&](const CNetTemplate& t) { return t.GetMarking() == marking; });
}

void AddValue(CMarkup& xml, const wchar_t* tag, const wchar_t* attribute, const CString& value) {
    xml.AddElem(tag);
    xml.SetAttrib(attribute, value);
}

void WriteNet(CMarkup& xml, const CNetTemplate& net) {
    xml.AddElem(kNet);
    xml.IntoElem();
    AddValue(xml, kMarking, kName, net.GetMarking().c_str());
    AddValue(xml, kAgent, kName, net.GetAgent().c_str());
    AddValue(xml, kTemperature, kValue, file::NumberText(net.ProjectionTemperature()));
    AddValue(xml, kPressure, kValue, file::NumberText(net.ProjectionPressure()));
    xml.AddElem(kDescription, net.GetDesctiption().c_str());
    xml.AddElem(kFlags);
    xml.IntoElem();
    const NetFlags& flags = net.GetFlags();
    AddValue(xml, kForce, kValue, file::FlagText(flags.m_Force));
    AddValue(xml, kFromSource, kValue, file::FlagText(flags.m_FromSource));
    AddValue(xml, kPair, kValue, file::FlagText(flags.m_Pair));
    if (flags.m_Pair) AddValue(xml, kPairName, kValue, flags.m_PairName.c_str());
    xml.OutOfElem();
    xml.OutOfElem();
}

}  // namespace

struct CNetTemplateHolder::Data {
    bool edited = false;
    NetTemplateList templates;
    CString error;
};

CNetTemplateHolder::CNetTemplateHolder() = default;

CNetTemplateHolder::CNetTemplateHolder(const CNetTemplateHolder& other) {
    m_Data->templates = other.m_Data->templates;
    m_Data->edited = true;
}

CNetTemplateHolder& CNetTemplateHolder::operator=(const CNetTemplateHolder& other) {
    if (this != &other) m_Data->templates = other.m_Data->templates;
    return *this;
}

CNetTemplateHolder::~CNetTemplateHolder() = default;

bool CNetTemplateHolder::Load(const wchar_t* path) {
    CMarkup xml;
    if (!file::OpenRoot(xml, path, kRoot, m_Data->error)) return false;
    NetTemplateList loaded;
    xml.IntoElem();
    while (xml.FindElem(kNet)) {
        CString missing;
        std::optional<CNetTemplate> net = ReadNet(xml, missing);
        if (!net) {
            CString why;
            why.Format(L"net %d has no <%s> where it is expected",
                       static_cast<int>(loaded.size()) + 1, missing.GetString());
            m_Data->error = file::FileError(path, why);
            return false;
        }
        loaded.push_back(std::move(*net));
    }
    m_Data->templates = std::move(loaded);
    m_Data->error.Empty();
    return true;
}

bool CNetTemplateHolder::Save(const wchar_t* path) {
    CMarkup xml = file::NewDocument();
    xml.AddElem(kRoot);
    xml.SetAttrib(file::kVersion, 1);
    xml.IntoElem();
    for (const CNetTemplate& net : m_Data->templates) WriteNet(xml, net);
    xml.OutOfElem();
    return file::SaveDocument(xml, path, m_Data->error);
}

const CString& CNetTemplateHolder::GetError() const { return m_Data->error; }

void CNetTemplateHolder::Add(const CNetTemplate& netTemplate) {
    m_Data->templates.push_back(netTemplate);
}

void CNetTemplateHolder::Del(const std::wstring& marking) {
    NetTemplateList& list = m_Data->templates;
    const auto found = FirstWithMarking(list, marking);
    if (found != list.end()) list.erase(found);
}

void CNetTemplateHolder::Edit(const CNetTemplate* oldTemplate, const CNetTemplate& newTemplate) {
    if (oldTemplate == nullptr) return;
    NetTemplateList& list = m_Data->templates;
    const auto found = FirstWithMarking(list, oldTemplate->GetMarking());
    if (found != list.end()) *found = newTemplate;
}

void CNetTemplateHolder::Clear() { m_Data->templates.clear(); }

const NetTemplateList& CNetTemplateHolder::Get() const { return m_Data->templates; }

const CNetTemplate* CNetTemplateHolder::GetTemplateByMarking(const std::wstring& marking) const {
    const NetTemplateList& list = m_Data->templates;
    const auto found = FirstWithMarking(list, marking);
    return found != list.end() ? &*found : nullptr;
}

bool CNetTemplateHolder::WasEdited() const { return m_Data->edited; }

void CNetTemplateHolder::SetWasEdeted(bool edited) { m_Data->edited = edited; }

}  // namespace wl::BaseModel
