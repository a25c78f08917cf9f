/*
 * Writes one language's texts through the table's pointers, so every entry must point to a live
 * CString; the language is checked before the first write.
 */
#include "project/model/LanguageTable.h"

namespace kest::project {

bool ApplyLanguage(std::span<const LanguageText> table,
                   languagePack::Localization::Language language) {
    if (language != languagePack::Localization::Russian &&
        language != languagePack::Localization::English)
        return false;
    const bool russian = language == languagePack::Localization::Russian;
    for (const LanguageText& entry : table) *entry.text = russian ? entry.russian : entry.english;
    return true;
}

}  // namespace kest::project
