/*
 * Turns a profile's lists, additional data and pickets into single texts for the parameter map and
 * back. Pieces are joined by ";". In the additional data, where keys and values are free text, a
 * backslash protects the separators and itself, so formatting and reading must follow the same
 * escaping.
 */
#include "profile/view/ProfViewTexts.h"

#include <cwchar>

#include "common/text/Tokens.h"
#include "profile/info/ProfInfo.h"

namespace profile_texts {

namespace {

constexpr wchar_t kEscape = L'\\';

CString Escaped(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        // The backslash is escaped as well; otherwise a text that ends in one would hide the
        // separator written after it.
        if (ch == L':' || ch == L';' || ch == kEscape) out += kEscape;
        out += ch;
    }
    return out;
}

// A "\" before anything but the three escaped characters stays, as older texts hold it.
CString Unescaped(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        const wchar_t next = i + 1 < text.GetLength() ? text[i + 1] : L'\0';
        if (ch == kEscape && (next == L':' || next == L';' || next == kEscape)) {
            out += next;
            // Steps over the character just taken, so the second of two backslashes does not start
            // another escape.
            ++i;
        } else {
            out += ch;
        }
    }
    return out;
}

// The pieces between unescaped separators, still escaped; empty pieces are dropped.
std::vector<CString> SplitUnescaped(const CString& text, wchar_t separator) {
    std::vector<CString> pieces;
    CString piece;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        // The pair is copied whole, so an escaped separator does not split. A lone backslash at
        // the end of the text is kept as an ordinary character.
        if (ch == kEscape && i + 1 < text.GetLength()) {
            piece += ch;
            piece += text[++i];
        } else if (ch == separator) {
            if (!piece.IsEmpty()) pieces.push_back(piece);
            piece.Empty();
        } else {
            piece += ch;
        }
    }
    if (!piece.IsEmpty()) pieces.push_back(piece);
    return pieces;
}

}  // namespace

CString FormatReals(const std::vector<double>& values) {
    CString text;
    for (double value : values) text.AppendFormat(L"%.14f;", value);
    // Cuts the ";" after the last number: 12.5 and 30 give "12.50000000000000;30.00000000000000".
    if (!text.IsEmpty()) text.Delete(text.GetLength() - 1);
    return text;
}

bool ReadReals(const CString& text, std::vector<double>& values, bool refuseNegative) {
    for (const CString& piece : cmnCommonFuncs::TokenString(text, L";")) {
        const double value = std::wcstod(piece.GetString(), nullptr);
        // Values before the negative one have already been appended and stay there.
        if (refuseNegative && value < 0.0) return false;
        values.push_back(value);
    }
    return true;
}

CString FormatAddData(const std::map<CString, CString>& data) {
    CString text;
    for (const auto& [key, value] : data) text += Escaped(key) + L":" + Escaped(value) + L";";
    return text;
}

void ReadAddData(const CString& text, std::map<CString, CString>& data) {
    data.clear();
    for (const CString& piece : SplitUnescaped(text, L';')) {
        // The pieces are still escaped here, so "k\:1:v" splits into "k\:1" and "v". Unescaping
        // before this split would give three parts.
        const std::vector<CString> parts = SplitUnescaped(piece, L':');
        // Pieces without exactly two non-empty parts are skipped, and a repeated key takes its
        // last value.
        if (parts.size() == 2) data[Unescaped(parts[0])] = Unescaped(parts[1]);
    }
}

CString FormatPickets(const CProfInfo& info) {
    int number = 0;
    double plus = 0.0;
    std::vector<CString> lengths;
    if (!info.GetPicketData(number, plus, lengths)) return CString();
    CString text;
    text.Format(L"%d+%.14f", number, plus);
    // The lengths are joined as the texts GetPicketData returned, with no number format applied
    // here.
    for (const CString& length : lengths) text += L";" + length;
    return text;
}

bool ReadPickets(const CString& text, CProfInfo& info) {
    const std::vector<CString> pieces = cmnCommonFuncs::TokenString(text, L";");
    // The first piece is the picket itself, as in "3+12.5", and at least one length must follow
    // it.
    if (pieces.size() < 2) return false;
    info.SetPicketData(pieces.front(), std::vector<CString>(pieces.begin() + 1, pieces.end()));
    return true;
}

}  // namespace profile_texts
