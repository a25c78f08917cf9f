/*
 * Reads a date text by breaking it into numbers and separators and accepting three exact shapes.
 * The calendar check is left to COleDateTime, so a well-formed text can still be refused for its
 * values. The locale and flags arguments have no effect.
 */
#include "platform/ui/dialogs/OleDate.h"

#include <cwctype>
#include <string>
#include <vector>

#include "platform/base/system/OleDateTime.h"

namespace {

// The runs of digits of the text and the characters between them.
bool Split(const std::wstring& text, std::vector<int>& numbers, std::wstring& separators) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!std::iswdigit(text[at])) {
            // All separators go into one string: "1.2.2024 10:30" gives 1, 2, 2024, 10, 30 and "..
            // :".
            separators += text[at++];
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        while (at < text.size() && std::iswdigit(text[at])) {
            // Four digits at most keep the value to 9999, well within an int.
            if (++digits > 4) return false;
            value = value * 10 + (text[at++] - L'0');
        }
        numbers.push_back(value);
    }
    return true;
}

}  // namespace

HRESULT VarDateFromStr(const wchar_t* text, LCID, ULONG, DATE* date) {
    if (text == nullptr || date == nullptr) return E_INVALIDARG;
    std::wstring trimmed = text;
    while (!trimmed.empty() && std::iswspace(trimmed.back())) trimmed.pop_back();
    while (!trimmed.empty() && std::iswspace(trimmed.front())) trimmed.erase(trimmed.begin());
    std::vector<int> numbers;
    std::wstring separators;
    if (!Split(trimmed, numbers, separators)) return DISP_E_TYPEMISMATCH;
    // Three numbers have two gaps, each with at least one character, so two separators must sit
    // exactly between them. The same count holds for the longer shapes, and a leading sign or a
    // doubled dot is refused.
    const bool dateOnly = numbers.size() == 3 && separators == L"..";
    const bool minutes = numbers.size() == 5 && separators == L".. :";
    const bool seconds = numbers.size() == 6 && separators == L".. ::";
    if (!dateOnly && !minutes && !seconds) return DISP_E_TYPEMISMATCH;
    const int day = numbers[0];
    const int month = numbers[1];
    const int year = numbers[2];
    const int hour = numbers.size() > 3 ? numbers[3] : 0;
    const int minute = numbers.size() > 4 ? numbers[4] : 0;
    const int second = numbers.size() > 5 ? numbers[5] : 0;
    COleDateTime value;
    // Refuses values such as 31.2.2024, leaving the caller's date unwritten.
    if (value.SetDateTime(year, month, day, hour, minute, second) != 0) return DISP_E_TYPEMISMATCH;
    *date = value.m_dt;
    return S_OK;
}
