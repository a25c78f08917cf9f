/*
 * Two ways into Windows-1251: caller texts are checked and may yield nothing, while the writer's
 * own pieces convert with no result to test.
 */
#include "converters/scrivane/ScriptText.h"

#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/TextEncoding.h"

namespace CPipe {

std::optional<std::string> ScriptText(std::wstring_view text) {
    // An empty text passes this check.
    if (text.find_first_of(L"\"\r\n") != std::wstring_view::npos) return std::nullopt;
    platform::TextConversion<std::string> bytes = platform::EncodeText(text, "windows-1251");
    if (!bytes.ok()) return std::nullopt;
    return std::move(bytes.value);
}

std::string Cp1251(std::wstring_view text) { return platform::WideToAnsi(text); }

}  // namespace CPipe
