#include "platform/base/strings/AnsiCodePage.h"

#include "platform/base/strings/TextEncoding.h"

namespace platform {

namespace {

constexpr std::string_view kAnsi = "WINDOWS-1251";

// Converts the whole text at once; only when that fails, piece by piece, so
// that each piece the code page lacks becomes one substitute.
template <typename Out, typename In, typename Convert>
Out ConvertOrSubstitute(In input, Convert convert, typename Out::value_type substitute) {
    if (auto whole = convert(input); whole.ok()) return std::move(whole.value);
    Out output;
    for (std::size_t i = 0; i < input.size(); ++i) {
        auto piece = convert(input.substr(i, 1));
        if (piece.ok())
            output += piece.value;
        else
            output += substitute;
    }
    return output;
}

}  // namespace

std::string WideToAnsi(std::wstring_view text) {
    return ConvertOrSubstitute<std::string>(
        text, [](std::wstring_view t) { return EncodeText(t, kAnsi); }, '?');
}

std::wstring AnsiToWide(std::string_view bytes) {
    return ConvertOrSubstitute<std::wstring>(
        bytes, [](std::string_view b) { return DecodeText(b, kAnsi); }, L'?');
}

}  // namespace platform
