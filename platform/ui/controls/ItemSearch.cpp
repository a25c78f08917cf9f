/*
 * Helps the list controls look for texts: it packs an index and a text into one message and
 * compares two texts without regard to case.
 */
#include "platform/ui/controls/ItemSearch.h"

namespace platform::ui {

int SendIndexAndText(const CWnd& control, UINT message, int index, LPCWSTR text) {
    return static_cast<int>(
        control.SendMessage(message, static_cast<WPARAM>(static_cast<std::intptr_t>(index)),
                            reinterpret_cast<LPARAM>(text)));
}

bool MatchesNoCase(const std::wstring& item, const std::wstring& text, bool prefix) {
    // The length test keeps the loop inside the item. An empty prefix matches every item; an empty
    // exact text matches only an empty item.
    if (prefix ? item.size() < text.size() : item.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (KestToLower(item[i]) != KestToLower(text[i])) return false;
    return true;
}

}  // namespace platform::ui
