#include "options/map/OptionsFile.h"

#include "common/data/FiniteReal.h"
#include "options/layers/LayerOptSerialize.h"
#include "platform/xml/CMarkup.h"

namespace options {
namespace {

constexpr const wchar_t* kRoot = L"options";

}  // namespace

CString NonFiniteOption(const std::map<CString, COptionMap>& groups) {
    for (const auto& [group, options] : groups) {
        for (const auto& [key, item] : options.Items()) {
            CString field;
            if (!item.HoldsNonFinite(field)) continue;
            CString place = group + L"/" + key;
            if (!field.IsEmpty()) place += L"/" + field;
            return place;
        }
    }
    return {};
}

CMarkup OptionsDocument(const std::map<CString, COptionMap>& groups, CLayerOptMap& layers) {
    CMarkup document;
    document.SetDoc(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    document.AddElem(kRoot);
    document.IntoElem();
    for (const auto& [key, group] : groups) {
        document.AddElem(key);
        document.IntoElem();
        group.ToXML(document);
        document.OutOfElem();
    }
    CLayerOptSerialize(layers).Save(document);
    return document;
}

bool SaveOptionsFile(const CString& path, const std::map<CString, COptionMap>& groups,
                     CLayerOptMap& layers, CString* error) {
    const CString refused = NonFiniteOption(groups);
    if (!refused.IsEmpty()) {
        if (error != nullptr) *error = kest::NonFiniteRealTagMessage(refused);
        return false;
    }
    return OptionsDocument(groups, layers).Save(path);
}

bool ReadOptionsDocument(CMarkup& document, const std::map<CString, COptionMap>& groups,
                         CLayerOptMap& layers) {
    document.ResetPos();
    if (!document.FindElem(kRoot) || !document.IntoElem()) return false;
    for (const auto& [key, group] : groups) {
        document.ResetMainPos();
        if (!document.FindElem(key)) continue;
        document.IntoElem();
        group.FromXML(document);
        document.OutOfElem();
    }
    document.ResetMainPos();
    CLayerOptSerialize(layers).Load(document);
    return true;
}

bool LoadOptionsFile(const CString& path, const std::map<CString, COptionMap>& groups,
                     CLayerOptMap& layers) {
    CMarkup document;
    return document.Load(path) && ReadOptionsDocument(document, groups, layers);
}

}  // namespace options
