#include "warmline/options/Options.h"

#include "common/data/FiniteReal.h"
#include "options/editors/PropEditors.h"
#include "options/layers/LayerOptSerialize.h"
#include "options/map/OptionsFile.h"
#include "options/records/EntOptItem.h"
#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/SealedText.h"
#include "warmline/options/schema/SchemaBuild.h"
#include "warmline/shell/Folders.h"

namespace wl {
namespace {

constexpr const wchar_t* kFileName = L"Настройки.xml";
constexpr const wchar_t* kRoot = L"options";
// The password of the device database, kept sealed in the file.
constexpr const wchar_t* kPasswordGroup = L"db-opt";
constexpr const wchar_t* kPasswordKey = L"pwd";

// The plug-in's own layers and whether they are plotted.
constexpr std::pair<const wchar_t*, bool> kOwnLayers[] = {
    {L"ВЛ_ТРАССА_РАЗРЕЗ_НЕПЕЧАТАЕМЫЙ", false},
    {L"ВЛ_ПРОФИЛЬ", true},
    {L"ВЛ_ИЗДЕЛИЯ", true},
    {L"ВЛ_ГРУНТЫ", true},
};

std::shared_ptr<CLayerOptConfig> NewLayer(const CString& name, bool plotted) {
    auto layer = std::make_shared<CLayerOptConfig>();
    layer->name = name;
    layer->plottable = plotted;
    return layer;
}

CString& Password() { return OptionValue<CString>(kPasswordGroup, kPasswordKey); }

// Puts the sealed password in place of the clear one the document holds; false, the
// password left out, when it cannot be sealed.
bool SealPassword(CMarkup& document) {
    const std::optional<CString> sealed = SealText(Password());
    document.ResetPos();
    if (!document.FindElem(kRoot) || !document.IntoElem() || !document.FindElem(kPasswordGroup) ||
        !document.IntoElem() || !document.FindElem(kPasswordKey))
        return true;
    document.SetData(sealed.value_or(CString()));
    return sealed.has_value();
}

bool IsGraphicRecord(int type) {
    return type == COptMapItem::kEntity || type == COptMapItem::kText ||
           type == COptMapItem::kMText || type == COptMapItem::kPolyline;
}

}  // namespace

struct COptions::Impl {
    CString path;
    std::map<CString, COptionMap> groups;
    CLayerOptMap layers;

    CString Resolve(const CString& given) const { return given.IsEmpty() ? path : given; }

    // Every graphic record shares the configuration of its layer; a layer without one gets
    // it from the first record on it.
    void BindLayers() {
        for (const auto& [group, options] : groups) {
            for (const auto& [key, item] : options.Items()) {
                if (!IsGraphicRecord(item.GetType())) continue;
                auto& record = *static_cast<CEntOptItem*>(item.GetValuePtr());
                auto& layer = layers[record.layer];
                if (!layer) layer = NewLayer(record.layer, record.layerDoPrint);
                record.layerConfig = layer;
            }
        }
    }
};

COptions::COptions() : m_impl(std::make_unique<Impl>()) {}
COptions::~COptions() = default;

void COptions::BuildSchema() {
    m_impl->path = g_dataRoot.GetPath() + kFileName;
    schema::BuildGroups(m_impl->groups);
    for (const auto& [name, plotted] : kOwnLayers) m_impl->layers[name] = NewLayer(name, plotted);
}

bool COptions::Load(const CString& path, bool withLayers) {
    const bool read = LoadXml(path, withLayers);
    m_impl->BindLayers();
    return read;
}

bool COptions::LoadXml(const CString& path, bool withLayers) {
    if (m_impl->path.IsEmpty()) return false;
    CMarkup document;
    if (!document.Load(m_impl->Resolve(path)) || !document.FindElem(kRoot) || !document.IntoElem())
        return false;
    const CString password = Password();
    // Each group is looked for after the one found last, as the file holds them in key order.
    for (const auto& [key, options] : m_impl->groups) {
        if (!document.FindElem(key)) continue;
        document.IntoElem();
        options.FromXML(document);
        document.OutOfElem();
    }
    if (withLayers) CLayerOptSerialize(m_impl->layers).Load(document);
    // A password read in clear text is sealed at the next save; one sealed for another
    // user keeps the password as it was.
    if (Password() != password) Password() = OpenText(Password()).value_or(password);
    return true;
}

void COptions::ToXml(CMarkup& document) const {
    document = options::OptionsDocument(m_impl->groups, m_impl->layers);
    SealPassword(document);
}

bool COptions::Save(const CString& path, CString* error) const { return SaveXml(path, error); }

bool COptions::SaveXml(const CString& path, CString* error) const {
    const CString target = m_impl->Resolve(path);
    CString problem = options::NonFiniteOption(m_impl->groups);
    if (!problem.IsEmpty()) {
        problem = kest::NonFiniteRealTagMessage(problem);
    } else {
        CMarkup document = options::OptionsDocument(m_impl->groups, m_impl->layers);
        if (!SealPassword(document))
            problem = L"the password cannot be sealed, so " + target + L" is not written";
        else if (!document.Save(target))
            problem = document.GetError();
    }
    if (problem.IsEmpty()) return true;
    if (error != nullptr) *error = problem;
    return false;
}

int COptions::ShowAdvancedDlg() { return ShowOptAdvancedDlg(m_impl->groups, m_impl->layers); }

const CString& COptions::GetPath() const { return m_impl->path; }
const std::map<CString, COptionMap>& COptions::GetGroups() const { return m_impl->groups; }
CLayerOptMap& COptions::GetLayers() { return m_impl->layers; }

CString ReportOptionsSaveFailure(const CString& path) {
    CString text;
    text.Format(L"\nНе удалось сохранить настройки в %s!", path.GetString());
    acutPrintf(L"%s", text.GetString());
    return text.Mid(1);
}

}  // namespace wl
