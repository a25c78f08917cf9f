#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DataValidation.h"
#include "platform/ui/windows/WindowText.h"

namespace {

// The number the whole text holds, blanks around it aside; none when it holds no number
// of that type.
template <class Number>
std::optional<Number> ReadNumber(const std::wstring& text) {
    const wchar_t* start = text.c_str();
    while (std::iswspace(*start)) ++start;
    if (*start == 0) return std::nullopt;
    if (std::is_unsigned_v<Number> && *start == L'-') return std::nullopt;
    wchar_t* end = nullptr;
    errno = 0;
    Number value{};
    if constexpr (std::is_floating_point_v<Number>) {
        const long double read = std::wcstold(start, &end);
        if (read > std::numeric_limits<Number>::max() ||
            read < std::numeric_limits<Number>::lowest())
            return std::nullopt;
        value = static_cast<Number>(read);
    } else if constexpr (std::is_unsigned_v<Number>) {
        const unsigned long long read = std::wcstoull(start, &end, 10);
        if (read > std::numeric_limits<Number>::max()) return std::nullopt;
        value = static_cast<Number>(read);
    } else {
        const long long read = std::wcstoll(start, &end, 10);
        if (read > std::numeric_limits<Number>::max() || read < std::numeric_limits<Number>::min())
            return std::nullopt;
        value = static_cast<Number>(read);
    }
    if (end == start || errno == ERANGE) return std::nullopt;
    while (std::iswspace(*end)) ++end;
    if (*end != 0) return std::nullopt;
    return value;
}

template <class Number>
std::wstring Shown(Number value) {
    if constexpr (std::is_same_v<Number, float>)
        return platform::ui::NumberText(value, std::numeric_limits<float>::digits10);
    else if constexpr (std::is_floating_point_v<Number>)
        return platform::ui::NumberText(value, std::numeric_limits<double>::digits10);
    else
        return platform::ui::NumberText(static_cast<long long>(value));
}

template <class Number>
const wchar_t* ParseFailure() {
    if constexpr (std::is_floating_point_v<Number>)
        return L"Please enter a number.";
    else if constexpr (std::is_unsigned_v<Number>)
        return L"Please enter a positive integer.";
    else
        return L"Please enter an integer.";
}

template <class Number>
void ExchangeNumber(CDataExchange* exchange, int id, Number& value) {
    HWND item = exchange->PrepareEditCtrl(id);
    if (item == nullptr) return;
    if (!exchange->m_bSaveAndValidate) {
        SetWindowTextW(item, Shown(value).c_str());
        return;
    }
    const std::optional<Number> read = ReadNumber<Number>(platform::ui::WindowText(item));
    if (!read) {
        AfxMessageBox(ParseFailure<Number>(), MB_ICONEXCLAMATION);
        exchange->Fail();
    }
    value = *read;
}

}  // namespace

namespace platform::ui {

std::wstring NumberText(long long value) { return std::to_wstring(value); }

std::wstring NumberText(double value, int digits) {
    wchar_t buffer[64];
    std::swprintf(buffer, std::size(buffer), L"%.*g", digits, value);
    return buffer;
}

}  // namespace platform::ui

void DDX_Text(CDataExchange* exchange, int id, int& value) { ExchangeNumber(exchange, id, value); }
void DDX_Text(CDataExchange* exchange, int id, UINT& value) { ExchangeNumber(exchange, id, value); }
void DDX_Text(CDataExchange* exchange, int id, long& value) { ExchangeNumber(exchange, id, value); }
void DDX_Text(CDataExchange* exchange, int id, double& value) {
    ExchangeNumber(exchange, id, value);
}
void DDX_Text(CDataExchange* exchange, int id, float& value) {
    ExchangeNumber(exchange, id, value);
}
