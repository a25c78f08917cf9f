#pragma once
// Caller texts as they may stand in a script: Windows-1251 bytes with no double quote
// and no line end, which would close the quoting or start a statement of their own.

#include <optional>
#include <string>
#include <string_view>

namespace CPipe {

// Nothing for a text that cannot stand in a script.
std::optional<std::string> ScriptText(std::wstring_view text);

// The text in Windows-1251, for the writer's own literal pieces.
std::string Cp1251(std::wstring_view text);

}  // namespace CPipe
