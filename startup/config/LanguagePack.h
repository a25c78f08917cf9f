#pragma once
// The texts of the user interface by number, per language, from the ".lng" file beside
// the program. A text missing from the current language leaves the built-in one.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"

// A window whose texts come from the pack; it takes them again after a change of language.
class CLanguageView {
public:
    virtual ~CLanguageView() = default;
    virtual void RefreshLanguage() = 0;
};

class CLanguagePack {
public:
    using Texts = std::map<int, CString>;

    // False when the file cannot be read or parsed; the pack then stays empty.
    bool Load();

    // True, with `text` set, when the current language has the number.
    bool GetString(int number, CString& text) const;
    // The text of the number in the current language, else `builtIn`.
    CString Text(int number, const CString& builtIn) const;

    void SetLanguage(const CString& name);
    // A tag such as "uk-UA": chooses the default language and makes it (or "Русский") current.
    void SetDefaultFromUiLanguage(const CString& tag);
    const CString& GetDefaultName() const { return defaultName; }
    const CString& GetCurrent() const { return current; }
    void GetLanguageNames(std::vector<CString>& names) const;

    // The windows refreshed after a change of language; null ones are passed over.
    void RegisterWindows(CLanguageView* sheetView, CLanguageView* choiceView,
                         CLanguageView* updateView, CLanguageView* settingsView,
                         CLanguageView* aboutView);

    CString path;

private:
    void Refresh() const;

    CString current;
    CString defaultName;
    std::map<CString, Texts> languages;
    CLanguageView* sheet = nullptr;
    CLanguageView* choicePage = nullptr;
    CLanguageView* updatePage = nullptr;
    CLanguageView* settingsPage = nullptr;
    CLanguageView* aboutBox = nullptr;
};
