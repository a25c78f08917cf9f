#include "platform/db/entities/MTextLayout.h"

#include <algorithm>
#include <cwchar>

#include "platform/db/entities/TextMetrics.h"

namespace platform::db {

namespace {

// Codes that carry a value up to ';' and show nothing of it.
bool TakesValue(wchar_t code) { return std::wcschr(L"ACcFfHQTWp", code) != nullptr; }
// Codes that switch a property on or off and show nothing.
bool IsSwitch(wchar_t code) { return std::wcschr(L"LlOoKkNn", code) != nullptr; }

double Width(const std::wstring& line, double height) { return MeasureLine(line, height).width; }

// Breaks one paragraph at spaces so that no line is wider than `width`; a word wider than
// the width keeps a line of its own.
void Wrap(const std::wstring& paragraph, double height, double width,
          std::vector<std::wstring>& lines) {
    if (width <= 0.0 || Width(paragraph, height) <= width) {
        lines.push_back(paragraph);
        return;
    }
    std::wstring line;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(L' ', start);
        if (end == std::wstring::npos) end = paragraph.size();
        const std::wstring word = paragraph.substr(start, end - start);
        const std::wstring joined = line.empty() ? word : line + L' ' + word;
        if (!line.empty() && Width(joined, height) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        start = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::wstring PlainMText(const std::wstring& contents) {
    std::wstring plain;
    for (size_t i = 0; i < contents.size(); ++i) {
        const wchar_t c = contents[i];
        if (c == L'{' || c == L'}') continue;
        if (c != L'\\' || i + 1 == contents.size()) {
            plain += c;
            continue;
        }
        const wchar_t code = contents[++i];
        if (code == L'P') {
            plain += L'\n';
        } else if (code == L'~') {
            plain += L' ';
        } else if (code == L'S') {
            // A stacked fraction shows its two parts one over the other; in a line it
            // measures as "a/b".
            const size_t end = contents.find(L';', i);
            for (size_t j = i + 1; j < std::min(end, contents.size()); ++j)
                plain += (contents[j] == L'^' || contents[j] == L'#') ? L'/' : contents[j];
            i = end == std::wstring::npos ? contents.size() : end;
        } else if (TakesValue(code)) {
            const size_t end = contents.find(L';', i);
            i = end == std::wstring::npos ? contents.size() : end;
        } else if (!IsSwitch(code)) {
            plain += code;
        }
    }
    return plain;
}

MTextLines LayOutMText(const std::wstring& contents, double height, double width) {
    MTextLines result;
    const std::wstring plain = PlainMText(contents);
    size_t start = 0;
    while (true) {
        const size_t end = plain.find(L'\n', start);
        Wrap(plain.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start),
             height, width, result.lines);
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    for (const std::wstring& line : result.lines)
        result.widest = std::max(result.widest, Width(line, height));
    return result;
}

}  // namespace platform::db
