#include "options/map/OptionsFile.h"

#include "options/layers/LayerOptSerialize.h"
#include "platform/xml/CMarkup.h"

namespace options {
namespace {

constexpr const wchar_t* kRoot = L"options";

}  // namespace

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
                     CLayerOptMap& layers) {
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
