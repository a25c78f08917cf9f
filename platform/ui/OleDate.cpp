/*
 * Turns a day.month.year text with an optional time into an OLE automation date: days from 30
 * December 1899, with the time as a fraction. The text is trimmed and split into numbers and
 * separators, the separators decide which form it has, and the numbers are checked against the
 * calendar before the day count is made. The date and the 1899 base are both counted from 1970 and
 * then subtracted.
 */
#include "platform/ui/OleDate.h"

#include <cwctype>
#include <string>
#include <vector>

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date.
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
    // Years are counted from March, so a leap day comes last in its year: 1 March is day 0 and 1
    // January day 306.
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

// The runs of digits of the text and the characters between them.
bool Split(const std::wstring& text, std::vector<int>& numbers, std::wstring& separators) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!std::iswdigit(text[at])) {
            separators += text[at++];
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        while (at < text.size() && std::iswdigit(text[at])) {
            // At most four digits in a run keep the value at or below 9999, so it cannot overflow.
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
    // Three runs of digits need two separators between them, so an exact match also rules out a
    // leading or doubled one.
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
    // The month is tested before the day because DaysInMonth indexes its table with it.
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return DISP_E_TYPEMISMATCH;
    const long long days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        DaysFromCivil(1899, 12, 30);
    // The fraction is a magnitude even before the base date: 29 December 1899 at 06:00 is day -1
    // and becomes -1.25.
    const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    *date = days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
    return S_OK;
}
