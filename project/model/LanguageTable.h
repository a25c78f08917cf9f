#pragma once
// Module-wide texts that switch between Russian and English as a whole.

#include <span>

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"

namespace kest::project {

struct LanguageText {
    CString* text;
    const wchar_t* russian;
    const wchar_t* english;
};

// 0 sets the Russian texts, 1 the English ones; any other value keeps the table as it is.
// Returns whether the language was one of the two.
bool ApplyLanguage(std::span<const LanguageText> table,
                   languagePack::Localization::Language language);

}  // namespace kest::project
