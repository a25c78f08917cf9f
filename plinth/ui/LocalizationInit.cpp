/*
 * Takes the locale code from the end of the CAD program's product key and maps it to a language or
 * to a resource library that it loads. Both lookups start from one table, but the library lookup
 * goes through a map that a derived class can fill differently.
 */
#include "plinth/ui/LocalizationInit.h"

#include "platform/base/modules/LibraryLoader.h"
#include "platform/db/objects/ProductKey.h"

namespace languagePack {

namespace {

struct LocaleLanguage {
    const wchar_t* code;
    Localization::Language language;
    const wchar_t* file;
};

// Codes compare exactly: "40a" is not "40A".
constexpr LocaleLanguage kLocales[] = {
    {L"409", Localization::English, L"en-EN.dll"}, {L"419", Localization::Russian, L"ru-RU.dll"},
    {L"40A", Localization::Spanish, L"es-ES.dll"}, {L"40C", Localization::French, L"fr-FR.dll"},
    {L"407", Localization::German, L"de-DE.dll"},
};

}  // namespace

void CLocalizationInit::InitLangFileMap() {
    for (const LocaleLanguage& locale : kLocales) m_langFileMap[locale.code] = locale.file;
}

CString CLocalizationInit::GetDefaultFile() { return L"en-EN.dll"; }

// Cuts after the last colon, so a key ending in ":419" gives "419".
bool CLocalizationInit::GetAcadKey(CString& code) const {
    code = acrxProductKey();
    const int colon = code.ReverseFind(L':');
    if (colon < 0) return false;
    code = code.Mid(colon + 1);
    return true;
}

// Searches the fixed table, so a derived class's own file map has no effect on this answer.
Localization::Language CLocalizationInit::GetAcadLanguage() {
    CString code;
    if (GetAcadKey(code))
        for (const LocaleLanguage& locale : kLocales)
            if (code == locale.code) return locale.language;
    return Localization::English;
}

HINSTANCE CLocalizationInit::GetLocalHndl() {
    CString code;
    if (!GetAcadKey(code)) return nullptr;
    // Runs on every call; assigning by key simply rewrites the same entries.
    InitLangFileMap();
    if (m_langFileMap.empty()) return nullptr;
    const auto found = m_langFileMap.find(code);
    const CString file = found != m_langFileMap.end() ? found->second : GetDefaultFile();
    return LoadLibraryW(file);
}

}  // namespace languagePack
