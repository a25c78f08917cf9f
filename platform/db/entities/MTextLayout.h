#pragma once
// How the contents of a multiline text fall into lines: format codes taken out,
// paragraphs broken at "\P", and words wrapped at the reference width.

#include <string>
#include <vector>

namespace platform::db {

// The visible characters of contents, paragraphs separated by '\n'.
std::wstring PlainMText(const std::wstring& contents);

struct MTextLines {
    std::vector<std::wstring> lines;
    double widest = 0.0;
};

// Lines of the plain text at the height; a width of 0 wraps nothing.
MTextLines LayOutMText(const std::wstring& contents, double height, double width);

// From one baseline to the next at a line spacing factor of 1.
constexpr double kMTextLineSpacing = 5.0 / 3.0;

}  // namespace platform::db
