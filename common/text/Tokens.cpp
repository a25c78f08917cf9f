#include "common/text/Tokens.h"

#include <string>

namespace cmnCommonFuncs {

bool TokenString(std::vector<CString>& tokens, const CString& text, const CString& delimiters) {
    tokens.clear();
    if (text.IsEmpty()) return false;
    if (delimiters.IsEmpty()) {
        tokens.push_back(text);
        return true;
    }
    const std::wstring& s = text.str();
    const std::wstring& set = delimiters.str();
    std::size_t start = s.find_first_not_of(set);
    while (start != std::wstring::npos) {
        const std::size_t end = s.find_first_of(set, start);
        tokens.emplace_back(s.substr(start, end - start));
        if (end == std::wstring::npos) break;
        start = s.find_first_not_of(set, end);
    }
    return true;
}

std::vector<CString> TokenString(const CString& text, const CString& delimiters) {
    std::vector<CString> tokens;
    TokenString(tokens, text, delimiters);
    return tokens;
}

bool TokenSubString(std::vector<CString>& pieces, const CString& text, const CString& delimiter) {
    pieces.clear();
    // An empty delimiter occurs everywhere and would never move the search on.
    if (text.IsEmpty() || delimiter.IsEmpty()) {
        pieces.push_back(text);
        return true;
    }
    const std::wstring& s = text.str();
    const std::wstring& d = delimiter.str();
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(d, start);
        if (end == std::wstring::npos) end = s.size();
        pieces.emplace_back(s.substr(start, end - start));
        start = end + d.size();
    }
    return true;
}

std::vector<CString> TokenSubString(const CString& text, const CString& delimiter) {
    std::vector<CString> pieces;
    TokenSubString(pieces, text, delimiter);
    return pieces;
}

void SplitToString(CString& out, const std::vector<CString>& items, const CString& separator) {
    for (const CString& item : items) {
        out += item;
        out += separator;
    }
    out.TrimRight(separator.GetString());
}

CString SplitToString(const std::vector<CString>& items, const CString& separator) {
    CString out;
    SplitToString(out, items, separator);
    return out;
}

}  // namespace cmnCommonFuncs
