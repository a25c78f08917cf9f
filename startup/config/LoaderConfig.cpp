#include "startup/config/LoaderConfig.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/xml/CMarkup.h"
#include "startup/config/ProgramFiles.h"

namespace {

CCadRelease ReadRelease(const CMarkup& xml) {
    CCadRelease release;
    release.year = startup::LeadingNumber(xml.GetAttrib(L"year"));
    release.yearCode = xml.GetAttrib(L"year_code");
    release.writeLocation = xml.GetAttrib(L"write_location") == L"true";
    release.langParam = xml.GetAttrib(L"lang_param") == L"true";
    release.kestDir = xml.GetAttrib(L"kest_dir");
    return release;
}

void ReadReleases(CMarkup& xml, std::vector<CCadRelease>& releases) {
    if (!xml.FindElem(L"cad_params")) return;
    if (!xml.IntoElem()) return;
    if (xml.FindElem(L"cad")) {
        do releases.push_back(ReadRelease(xml));
        while (xml.FindElem(L"cad"));
    }
    xml.OutOfElem();
}

void ReadTextOf(CMarkup& xml, const wchar_t* name, CString& text) {
    if (xml.FindElem(name)) text = xml.GetData();
}

}  // namespace

CLoaderConfig::CLoaderConfig() { FillProductCodes(); }

bool CLoaderConfig::Load() {
    CMarkup xml;
    if (!xml.Load(startup::FileBesideProgram(L".dat"))) {
        AfxMessageBox(L"Невозможно загрузить программу! Обратитесь в службу техподдержки.", MB_OK);
        return false;
    }
    if (!xml.FindElem(L"config") || !xml.IntoElem()) return true;
    ReadReleases(xml, releases);
    while (xml.FindElem(L"arx_files")) arxFiles.push_back(xml.GetData());
    while (xml.FindElem(L"switch")) switches.push_back(xml.GetData());
    ReadTextOf(xml, L"update_file_url", updateFileUrl);
    while (xml.FindElem(L"support_url"))
        supportUrls.try_emplace(xml.GetAttrib(L"lang"), xml.GetData());
    const std::pair<const wchar_t*, CString*> singles[] = {{L"phone", &phone},
                                                           {L"email", &email},
                                                           {L"lp_operation", &verb},
                                                           {L"psz_caption", &caption},
                                                           {L"acad_reg_path", &acadRegPath},
                                                           {L"dll_name", &dllName},
                                                           {L"reg_key", &regKey}};
    for (const auto& [name, text] : singles) ReadTextOf(xml, name, *text);
    xml.OutOfElem();
    return true;
}

bool CLoaderConfig::LoadLanguages() {
    languages.path = startup::FileBesideProgram(L".lng");
    return languages.Load();
}

bool CLoaderConfig::FindRelease(int year, CCadRelease& release) const {
    for (const CCadRelease& candidate : releases)
        if (candidate.year == year) return release = candidate, true;
    return false;
}

bool CLoaderConfig::FindReleaseByCode(const CString& code, CCadRelease& release) const {
    for (const CCadRelease& candidate : releases)
        if (candidate.yearCode == code) return release = candidate, true;
    return false;
}

CString CLoaderConfig::GetSupportUrl(const CString& language) const {
    if (const auto found = supportUrls.find(language);
        found != supportUrls.end() && !found->second.IsEmpty())
        return found->second;
    return supportUrls.empty() ? CString() : supportUrls.begin()->second;
}
