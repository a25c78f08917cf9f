#include "plinth/common/GostText.h"

#include <string_view>

namespace cmnCommonFuncs {

namespace {

constexpr std::wstring_view kOpen = L"<др>";
constexpr std::wstring_view kSplit = L"<#>";
constexpr std::wstring_view kClose = L"</др>";

enum class State { Text, Numerator, Denominator };

}  // namespace

CString convertToStringWithGOST(const CString& text) {
    const std::wstring_view source(text.GetString(), text.GetLength());
    std::wstring result = L"\\A1;";
    std::wstring numerator;
    std::wstring denominator;
    State state = State::Text;
    for (std::size_t i = 0; i < source.size();) {
        const std::wstring_view rest = source.substr(i);
        if (state == State::Text && rest.starts_with(kOpen)) {
            state = State::Numerator;
            i += kOpen.size();
        } else if (state == State::Numerator && rest.starts_with(kSplit)) {
            state = State::Denominator;
            i += kSplit.size();
        } else if (state == State::Denominator && rest.starts_with(kClose)) {
            result += L"{\\H1.0x;\\S" + numerator + L"/" + denominator + L";}";
            numerator.clear();
            denominator.clear();
            state = State::Text;
            i += kClose.size();
        } else {
            const wchar_t c = source[i++];
            if (state == State::Text || c == L'<')
                result += c;
            else
                (state == State::Numerator ? numerator : denominator) += c;
        }
    }
    return CString(result.c_str(), static_cast<int>(result.size()));
}

}  // namespace cmnCommonFuncs
