/*
 * Packs a map into bracketed text and back; the reader splits at brackets, so keys and values must
 * not contain any themselves.
 */
#include "dezudi/templates/imp/AdditionalParams.h"

#include <string>
#include <vector>

namespace dezudi::tmplfile {

namespace {

const CString kBlank = L" ";

CString Bracketed(const CString& text) { return L"[" + (text.IsEmpty() ? kBlank : text) + L"]"; }

}  // namespace

CString AdditionalParamsToString(const std::map<CString, CString>& params) {
    CString text;
    for (const auto& [key, value] : params) text += Bracketed(key) + Bracketed(value);
    return text;
}

void AdditionalParamsFromString(const CString& text, std::map<CString, CString>& params) {
    params.clear();
    std::vector<CString> tokens;
    std::wstring token;
    // The added bracket closes a last token left open. Empty pieces are skipped, so "[a][ ]" gives
    // "a" and an empty value only thanks to the blank.
    for (const wchar_t c : text.str() + L"[") {
        if (c != L'[' && c != L']') {
            token += c;
            continue;
        }
        if (!token.empty()) tokens.emplace_back(token == L" " ? L"" : token.c_str());
        token.clear();
    }
    for (std::size_t i = 0; i < tokens.size(); i += 2) {
        params[tokens[i]] = i + 1 < tokens.size() ? tokens[i + 1] : CString();
    }
}

}  // namespace dezudi::tmplfile
