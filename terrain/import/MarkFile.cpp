/*
 * Turns a mark file into lines, and lines into either a column preview or an array of points.
 * ReadMarkFileLines decodes the bytes and splits them; MarkFilePreview and MarkFilePoints then
 * split each line through the same Fields helper, so the preview shows the fields the import will
 * use.
 */
#include "terrain/import/MarkFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/text/Tokens.h"
#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/Utf8.h"
#include "terrain/marks/MarkNumber.h"

namespace dtm {

namespace {

std::vector<CString> Fields(const CString& line, wchar_t separator) {
    return cmnCommonFuncs::TokenString(line, CString(std::wstring(1, separator).c_str()));
}

std::wstring Decoded(const std::string& bytes) {
    return platform::IsValidUtf8(bytes) ? platform::Utf8ToWide(bytes) : platform::AnsiToWide(bytes);
}

}  // namespace

wchar_t MarkFileSeparator(int index) {
    static const wchar_t separators[] = {L'\t', L' ', L';', L','};
    return index >= 0 && index < 4 ? separators[index] : L'\t';
}

bool ReadMarkFileLines(const std::wstring& path, std::vector<CString>& lines) {
    std::ifstream file(platform::WideToUtf8(path), std::ios::binary);
    if (!file) return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (file.bad()) return false;
    const std::wstring text = Decoded(bytes);
    // Cleared only once the file has been read, so a failure leaves the caller's lines untouched.
    lines.clear();
    size_t start = 0;
    for (;;) {
        // The bytes "a\r\nb\n" give "a", "b" and an empty line; an empty file gives one empty
        // line. A carriage return is dropped only in front of a line feed.
        const size_t end = text.find(L'\n', start);
        std::wstring line = text.substr(start, end == std::wstring::npos ? end : end - start);
        if (end != std::wstring::npos && !line.empty() && line.back() == L'\r') line.pop_back();
        lines.emplace_back(line.c_str());
        if (end == std::wstring::npos) return true;
        start = end + 1;
    }
}

CString MarkFilePreview(const std::vector<CString>& lines, wchar_t separator) {
    CString preview;
    for (const CString& line : lines) {
        const std::vector<CString> fields = Fields(line, separator);
        if (fields.size() < 2) {
            preview += line;
        } else {
            CString columns;
            for (const CString& field : fields) {
                CString column;
                // Pads on the left to 12 characters and cuts longer fields to their first 12, so
                // the columns line up in a fixed-width font.
                column.Format(L"%12.12s | ", field.GetString());
                columns += column;
            }
            columns.TrimRight(L" |");
            preview += columns;
        }
        preview += L"\r\n";
    }
    return preview;
}

AcArray<AcGePoint3d> MarkFilePoints(const std::vector<CString>& lines, wchar_t separator,
                                    bool header) {
    AcArray<AcGePoint3d> points;
    // The lambda takes a copy because Trim changes the string.
    const auto headerLine = std::find_if(lines.begin(), lines.end(),
                                         [](CString line) { return !line.Trim().IsEmpty(); });
    bool headerRead = false;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const std::vector<CString> fields = Fields(*line, separator);
        if (fields.size() < 3) continue;
        AcGePoint3d point;
        if (!ReadMarkNumber(fields[0], point.x) || !ReadMarkNumber(fields[1], point.y) ||
            !ReadMarkNumber(fields[2], point.z))
            continue;
        points.append(point);
        // Lines before headerLine are blank and yield no point, so a point read from it is at
        // index 0, the one removed below. A first line "X Y Z" fails ReadMarkNumber, headerRead
        // stays false and no real point is lost.
        headerRead = headerRead || line == headerLine;
    }
    if (header && headerRead && points.length() > 1) points.removeAt(0);
    return points;
}

}  // namespace dtm
