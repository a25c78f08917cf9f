#include "warmline/profile-objects/valve/ValveMapText.h"

#include "platform/xml/CMarkup.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kRoot = L"valves";
constexpr const wchar_t* kItem = L"valve-item";
constexpr const wchar_t* kNet = L"net";
constexpr const wchar_t* kPipe = L"pipe";
constexpr const wchar_t* kValve = L"valve";

}  // namespace

void WriteValveMap(CString& xml, const ProfValveInfo::ValveMap& map) {
    CMarkup document;
    document.AddElem(kRoot);
    document.IntoElem();
    for (const auto& [net, valve] : map) {
        document.AddElem(kItem);
        document.SetAttrib(kNet, net.c_str());
        document.SetAttrib(kPipe, valve.pipe.c_str());
        document.SetAttrib(kValve, valve.valve.c_str());
    }
    xml = document.GetDoc();
}

bool ReadValveMap(ProfValveInfo::ValveMap& map, const CString& xml) {
    CMarkup document(xml);
    if (!document.FindElem(kRoot)) return false;
    document.IntoElem();
    while (document.FindElem(kItem)) {
        ValveInfo& entry = map[document.GetAttrib(kNet).GetString()];
        entry.pipe = document.GetAttrib(kPipe).GetString();
        entry.valve = document.GetAttrib(kValve).GetString();
    }
    return true;
}

}  // namespace wl::profile
