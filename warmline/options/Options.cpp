#include "warmline/options/Options.h"

#include "options/layers/LayerOptSerialize.h"
#include "options/map/OptionsFile.h"
#include "options/records/EntOptItem.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/schema/SchemaBuild.h"
#include "warmline/shell/Folders.h"

namespace wl {
namespace {

constexpr const wchar_t* kFileName = L"Настройки.xml";
constexpr const wchar_t* kRoot = L"options";
constexpr const wchar_t* kLayerTable = L"layer-table";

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
    // Each group is looked for after the one found last, as the file holds them in key order.
    for (const auto& [key, options] : m_impl->groups) {
        if (!document.FindElem(key)) continue;
        document.IntoElem();
        options.FromXML(document);
        document.OutOfElem();
    }
    if (withLayers) CLayerOptSerialize(m_impl->layers).Load(document);
    return true;
}

void COptions::ToXml(CMarkup& document) const {
    document = options::OptionsDocument(m_impl->groups, m_impl->layers);
}

bool COptions::Save(const CString& path, CString* error) const { return SaveXml(path, error); }

bool COptions::SaveXml(const CString& path, CString* error) const {
    CString problem;
    if (options::SaveOptionsFile(m_impl->Resolve(path), m_impl->groups, m_impl->layers, &problem))
        return true;
    if (error != nullptr)
        *error = problem.IsEmpty() ? L"cannot write " + m_impl->Resolve(path) : problem;
    return false;
}

const CString& COptions::GetPath() const { return m_impl->path; }
const std::map<CString, COptionMap>& COptions::GetGroups() const { return m_impl->groups; }
CLayerOptMap& COptions::GetLayers() { return m_impl->layers; }

}  // namespace wl
