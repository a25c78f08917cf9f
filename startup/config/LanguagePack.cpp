#include "startup/config/LanguagePack.h"

#include "platform/xml/CMarkup.h"
#include "startup/config/ProgramFiles.h"

namespace {

const wchar_t kRussian[] = L"Русский";

// The short tags the program knows, with the names the language file uses.
struct TagName {
    const wchar_t* tag;
    const wchar_t* name;
};
constexpr TagName kTagNames[] = {
    {L"en", L"English"}, {L"es", L"Espanol"}, {L"uk", L"Українська"}, {L"ru", kRussian}};

CLanguagePack::Texts ReadTexts(CMarkup& xml) {
    CLanguagePack::Texts texts;
    if (!xml.IntoElem()) return texts;
    while (xml.FindElem(L"string"))
        texts.try_emplace(startup::LeadingNumber(xml.GetAttrib(L"id")), xml.GetAttrib(L"text"));
    xml.OutOfElem();
    return texts;
}

}  // namespace

bool CLanguagePack::Load() {
    CMarkup xml;
    if (!xml.Load(path)) return false;
    if (!xml.FindElem(L"languages") || !xml.IntoElem()) return true;
    while (xml.FindElem(L"language")) {
        const CString name = xml.GetAttrib(L"name");
        Texts texts = ReadTexts(xml);
        if (!texts.empty()) languages.try_emplace(name, std::move(texts));
    }
    xml.OutOfElem();
    return true;
}

bool CLanguagePack::GetString(int number, CString& text) const {
    const auto language = languages.find(current);
    if (language == languages.end()) return false;
    const auto found = language->second.find(number);
    if (found == language->second.end()) return false;
    text = found->second;
    return true;
}

CString CLanguagePack::Text(int number, const CString& builtIn) const {
    CString text = builtIn;
    GetString(number, text);
    return text;
}

void CLanguagePack::SetLanguage(const CString& name) {
    current = name;
    Refresh();
}

void CLanguagePack::SetDefaultFromUiLanguage(const CString& tag) {
    const int dash = tag.Find(L'-');
    const CString shortTag = dash < 0 ? tag : tag.Left(dash);
    for (const TagName& known : kTagNames)
        if (shortTag == known.tag) defaultName = known.name;
    current = languages.contains(defaultName) ? defaultName : CString(kRussian);
    Refresh();
}

void CLanguagePack::GetLanguageNames(std::vector<CString>& names) const {
    for (const auto& [name, texts] : languages) names.push_back(name);
}

void CLanguagePack::RegisterWindows(CLanguageView* sheetView, CLanguageView* choiceView,
                                    CLanguageView* updateView, CLanguageView* settingsView,
                                    CLanguageView* aboutView) {
    sheet = sheetView;
    choicePage = choiceView;
    updatePage = updateView;
    settingsPage = settingsView;
    aboutBox = aboutView;
}

void CLanguagePack::Refresh() const {
    for (CLanguageView* view : {sheet, choicePage, updatePage, settingsPage, aboutBox})
        if (view != nullptr) view->RefreshLanguage();
}
