#pragma once
// How list boxes and combo boxes find an item by its text: exactly or by prefix, without
// regard to case, from the item after `start` (-1: the first), wrapping round.

#include <string>

#include "platform/base/strings/CString.h"
#include "platform/ui/windows/Wnd.h"

namespace platform::ui {

// Sends the control a message of an item index (-1 included) and a text; its answer.
int SendIndexAndText(const CWnd& control, UINT message, int index, LPCWSTR text);

bool MatchesNoCase(const std::wstring& item, const std::wstring& text, bool prefix);

// The index of the first item found, -1 when none; `textAt(index)` gives an item's text.
template <class TextAt>
int FindItem(int count, int start, const std::wstring& text, bool prefix, TextAt textAt) {
    for (int step = 1; step <= count; ++step) {
        const int index = ((start < 0 ? -1 : start) + step + count) % count;
        if (MatchesNoCase(textAt(index), text, prefix)) return index;
    }
    return -1;
}

// Where a sorted list puts a new text: after every item that does not sort after it.
template <class TextAt>
int SortedPlace(int count, const std::wstring& text, TextAt textAt) {
    int place = 0;
    while (place < count && CString(textAt(place)).CompareNoCase(text.c_str()) <= 0) ++place;
    return place;
}

}  // namespace platform::ui
