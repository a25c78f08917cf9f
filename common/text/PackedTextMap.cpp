/*
 * Turns a text map into one bracketed text and back. A map holding "a" with an empty value is
 * packed as "[a][ ]", and the blank keeps the pair's place when the tokens are read two by two.
 */
#include "common/text/PackedTextMap.h"

#include <vector>

#include "common/text/Tokens.h"

namespace wl::plan {

namespace {

// An empty token would vanish between its brackets on reading.
const wchar_t* Written(const std::wstring& text) { return text.empty() ? L" " : text.c_str(); }

std::wstring Read(const CString& token) { return token == L" " ? std::wstring() : token.str(); }

}  // namespace

CString PackTextMap(const TextMap& map) {
    CString text;
    for (const auto& [key, value] : map) {
        text += L"[";
        text += Written(key);
        text += L"][";
        text += Written(value);
        text += L"]";
    }
    return text;
}

void UnpackTextMap(const CString& text, TextMap& map) {
    map.clear();
    const std::vector<CString> tokens = cmnCommonFuncs::TokenString(text, L"[]");
    // If a key occurs twice, its later value replaces the earlier one.
    for (std::size_t i = 0; i < tokens.size(); i += 2)
        map[Read(tokens[i])] = i + 1 < tokens.size() ? Read(tokens[i + 1]) : std::wstring();
}

}  // namespace wl::plan
