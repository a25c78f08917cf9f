#include "common/files/TextFileReader.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/files/File.h"
#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"

namespace cmnCommonFuncs {

namespace {

// The whole file, opened without denying others any access.
std::optional<std::string> ReadBytes(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return std::nullopt;
    std::string bytes;
    try {
        char buffer[65536];
        while (const UINT got = file.Read(buffer, sizeof buffer)) bytes.append(buffer, got);
    } catch (CFileException* error) {
        error->Delete();
        return std::nullopt;
    }
    return bytes;
}

// Splits at every `lineFeed`; the last line needs none.
template <class Text, class Decode>
bool AppendLines(std::basic_string_view<typename Text::value_type> text,
                 typename Text::value_type lineFeed, Decode decode, std::vector<CString>& lines) {
    while (!text.empty()) {
        const std::size_t end = text.find(lineFeed);
        std::optional<std::wstring> line = decode(text.substr(0, end));
        if (!line) return false;
        lines.emplace_back(std::move(*line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return true;
}

std::optional<std::wstring> Whole(std::wstring_view line) { return std::wstring(line); }

bool Finish(bool decoded, const std::vector<CString>& lines) { return decoded && !lines.empty(); }

bool StartsWith(const std::string& bytes, std::string_view mark) {
    return bytes.compare(0, mark.size(), mark) == 0;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::optional<std::wstring> DecodeUtf16Line(std::u16string_view units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsLowSurrogate(units[i])) return std::nullopt;
        if (!IsHighSurrogate(units[i])) continue;
        if (i + 1 >= units.size() || !IsLowSurrogate(units[i + 1])) return std::nullopt;
        ++i;
    }
    return platform::Utf16ToWide(units);
}

}  // namespace

PageCode getCodePage(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return PageCodeAnsi;
    unsigned char mark[2] = {0, 0};
    UINT got = 0;
    try {
        got = file.Read(mark, 2);
    } catch (CFileException* error) {
        error->Delete();
    }
    if (got < 2) return PageCodeAnsi;
    if ((mark[0] == 0xFF && mark[1] == 0xFE) || (mark[0] == 0xFE && mark[1] == 0xFF))
        return PageCodeUtf16;
    if (mark[0] == 0xEF && mark[1] == 0xBB) return PageCodeUtf8;
    return PageCodeAnsi;
}

bool readFile(const CString& path, std::vector<CString>& lines) {
    switch (getCodePage(path)) {
        case PageCodeAnsi:
            return readAnsiFile(path, lines);
        case PageCodeUtf8:
            return readUtf8File(path, lines);
        case PageCodeUtf16:
            return readUtf16File(path, lines);
    }
    return false;
}

bool readAnsiFile(const CString& path, std::vector<CString>& lines) {
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) return false;
    CString text(platform::AnsiToWide(*bytes));
    text.Replace(L"\r\n", L"\n");
    return Finish(AppendLines<std::wstring>(text.str(), L'\n', Whole, lines), lines);
}

bool readUtf8File(const CString& path, std::vector<CString>& lines) {
    std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) return false;
    if (StartsWith(*bytes, "\xEF\xBB\xBF")) bytes->erase(0, 3);
    if (const auto text = platform::DecodeText(*bytes, "UTF-8"); text.ok())
        return Finish(AppendLines<std::wstring>(text.value, L'\n', Whole, lines), lines);
    // Line by line, to keep the lines before the bad bytes.
    const auto decode = [](std::string_view line) -> std::optional<std::wstring> {
        platform::TextConversion<std::wstring> text = platform::DecodeText(line, "UTF-8");
        if (!text.ok()) return std::nullopt;
        return std::move(text.value);
    };
    AppendLines<std::string>(*bytes, '\n', decode, lines);
    return false;
}

bool readUtf16File(const CString& path, std::vector<CString>& lines) {
    std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) return false;
    bool littleEndian = false;
    if (StartsWith(*bytes, "\xFF\xFE") || StartsWith(*bytes, "\xFE\xFF")) {
        littleEndian = (*bytes)[0] == '\xFF';
        bytes->erase(0, 2);
    }
    std::u16string units;
    units.reserve(bytes->size() / 2);
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2) {
        const auto first = static_cast<unsigned char>((*bytes)[i]);
        const auto second = static_cast<unsigned char>((*bytes)[i + 1]);
        units += static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
    }
    const bool whole = bytes->size() % 2 == 0;
    const bool decoded = AppendLines<std::u16string>(units, u'\n', DecodeUtf16Line, lines);
    return Finish(decoded && whole, lines);
}

}  // namespace cmnCommonFuncs
