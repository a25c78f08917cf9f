#pragma once
// A DXF file as the pairs it consists of: a group code and the text of its value, as
// they stand in the file (UTF-8, control characters written with a caret).

#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

struct DxfPair {
    int code = 0;
    std::string text;
    // The file line of the group code; 0 for pairs made in memory.
    unsigned line = 0;
};

using DxfPairs = std::vector<DxfPair>;

// The shortest text that reads back as the same double.
std::string FormatReal(double value);
void AppendReal(double value, std::string& text);
// False when the text is not a finite number.
bool ParseReal(std::string_view text, double& value);
// Any other form of an integer: signs, tabs, more digits, a real of an integer's value.
bool ParseIntegerInAnyForm(std::string_view text, long long& value);

// False as well when the number lies outside the 64-bit range. Inline for group codes and
// most values, digits after blanks, which are read for nearly every pair of a file.
inline bool ParseInteger(std::string_view text, long long& value) {
    size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    if (first == text.size() || text.size() - first > 9) return ParseIntegerInAnyForm(text, value);
    long long parsed = 0;
    for (size_t at = first; at < text.size(); ++at) {
        const auto digit = static_cast<unsigned>(text[at] - '0');
        if (digit > 9) return ParseIntegerInAnyForm(text, value);
        parsed = parsed * 10 + digit;
    }
    value = parsed;
    return true;
}

// Text values: control characters become ^ and a letter, a caret becomes "^ ".
std::string EncodeDxfText(std::wstring_view text);
void AppendEncodedDxfText(std::wstring_view text, std::string& out);
std::wstring DecodeDxfText(std::string_view text);
// Into `decoded`, which keeps its room.
void DecodeDxfText(std::string_view text, std::wstring& decoded);
// Whether the text stands for `wide`.
bool SameDxfText(std::string_view text, std::wstring_view wide);

// The pairs as file text, one line each, and back; false with a reason for text that is
// not a sequence of pairs (binary DXF is named as such).
std::string WriteDxfPairs(const DxfPairs& pairs);
void AppendDxfPairs(const DxfPairs& pairs, std::string& text);
// The group code's line of a pair, ended with `lineEnd`.
void AppendDxfCode(int code, std::string& text, std::string_view lineEnd = "\r\n");
bool ReadDxfPairs(std::string_view text, DxfPairs& pairs, std::wstring& error);

}  // namespace platform::db
