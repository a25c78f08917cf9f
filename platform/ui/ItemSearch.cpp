/*
 * Compares a list item with a search text, ignoring case, either as a whole or only at its start.
 */
#include "platform/ui/ItemSearch.h"

namespace platform::ui {

bool MatchesNoCase(const std::wstring& item, const std::wstring& text, bool prefix) {
    // The length test comes first because the loop indexes the item by the text's length. An empty
    // text is a prefix of every item.
    if (prefix ? item.size() < text.size() : item.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (KestToLower(item[i]) != KestToLower(text[i])) return false;
    return true;
}

}  // namespace platform::ui
