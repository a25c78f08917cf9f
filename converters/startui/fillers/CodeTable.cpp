/*
 * Translates between stored codes and shown texts by walking a CodeTable.
 */
#include "converters/startui/fillers/CodeTable.h"

namespace start {

CString TextOfCode(const CodeTable& table, int code) {
    const auto found = table.find(code);
    return found != table.end() ? found->second : CString();
}

std::optional<int> CodeOfText(const CodeTable& table, const CString& text) {
    // The map is walked in ascending code order, so if two codes share a text, the lower one is
    // returned.
    for (const auto& [code, shown] : table)
        if (shown == text) return code;
    return std::nullopt;
}

std::vector<CString> OptionsOf(const CodeTable& table) {
    std::vector<CString> options;
    for (const auto& entry : table) options.push_back(entry.second);
    return options;
}

}  // namespace start
