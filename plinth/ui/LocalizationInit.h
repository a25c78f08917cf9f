#pragma once
// Finds the CAD program's own user-interface language from its product registry key and
// loads the matching language resource library, for callers that keep their resources in
// such libraries.

#include <map>

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace languagePack {

class CLocalizationInit {
public:
    CLocalizationInit() = default;
    CLocalizationInit(const CLocalizationInit&) = default;
    CLocalizationInit& operator=(const CLocalizationInit&) = default;
    ~CLocalizationInit() = default;

    // Locale codes to library file names; a derived class may supply its own.
    virtual void InitLangFileMap();
    virtual CString GetDefaultFile();

    // English for an unknown locale code and for a key without one.
    Localization::Language GetAcadLanguage();
    // The loaded library of the program's language (the default file for an unknown code),
    // or null; the caller frees it.
    HINSTANCE GetLocalHndl();

protected:
    // What follows the last ":" of the product key; false, with the whole key, without one.
    bool GetAcadKey(CString& code) const;

    std::map<CString, CString> m_langFileMap;
};

}  // namespace languagePack
