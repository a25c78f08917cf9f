/*
 * Reads a named hatch pattern out of definition text and lays its lines for a hatch.
 * FindPatternDefinition strips comments, looks for the header and turns each row under it into a
 * PatternLine by way of ReadNumbers. LayPattern takes such lines and returns scaled, turned
 * copies.
 */
#include "platform/db/entities/imp/HatchPatterns.h"

#include <cmath>
#include <cwchar>
#include <numbers>
#include <sstream>

#include "platform/base/strings/CString.h"

namespace platform::db {

namespace {

std::wstring Trimmed(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

// The numbers of a line separated by commas; false for any that is not one.
bool ReadNumbers(const std::wstring& line, std::vector<double>& numbers) {
    std::wistringstream fields(line);
    std::wstring field;
    while (std::getline(fields, field, L',')) {
        const std::wstring number = Trimmed(field);
        wchar_t* end = nullptr;
        const double value = std::wcstod(number.c_str(), &end);
        // An empty field, as in "1,,2", needs its own test because wcstod then stops at the
        // terminator as if all was read; "1x" fails on the leftover text.
        if (number.empty() || *end != 0 || !std::isfinite(value)) return false;
        numbers.push_back(value);
    }
    return true;
}

AcGeVector2d Turned(double x, double y, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {x * std::cos(radians) - y * std::sin(radians),
            x * std::sin(radians) + y * std::cos(radians)};
}

}  // namespace

bool FindPatternDefinition(const std::wstring& text, const std::wstring& name,
                           std::vector<PatternLine>& lines) {
    const std::wstring wanted = KestUpper(name);
    std::wistringstream input(text);
    std::wstring line;
    bool inside = false;
    // Earlier contents are dropped even when the name is not found, and after a bad row the rows
    // read before it remain.
    lines.clear();
    while (std::getline(input, line)) {
        line = Trimmed(line.substr(0, line.find(L';')));
        if (line.empty()) continue;
        if (line[0] == L'*') {
            // The next header ends the wanted definition, so later rows are never read or checked.
            if (inside) return !lines.empty();
            // Without a comma the count stays huge, and the name is the rest of the line.
            inside = KestUpper(Trimmed(line.substr(1, line.find(L',') - 1))) == wanted;
            continue;
        }
        if (!inside) continue;
        std::vector<double> numbers;
        if (!ReadNumbers(line, numbers) || numbers.size() < 5) return false;
        PatternLine& read = lines.emplace_back();
        read.angle = numbers[0];
        read.baseX = numbers[1];
        read.baseY = numbers[2];
        read.offsetX = numbers[3];
        read.offsetY = numbers[4];
        read.dashes.assign(numbers.begin() + 5, numbers.end());
    }
    return inside && !lines.empty();
}

std::vector<PatternLine> LayPattern(const std::vector<PatternLine>& definition, double angle,
                                    double scale) {
    std::vector<PatternLine> laid;
    for (const PatternLine& line : definition) {
        PatternLine& out = laid.emplace_back();
        out.angle = line.angle + angle;
        const AcGeVector2d base = Turned(line.baseX * scale, line.baseY * scale, angle);
        // The file gives offsets in each line's own frame, so they turn by the line's angle too,
        // while the base turns by the hatch's alone. For a line at 45, offset (0, 1), scale 2 and
        // angle 0, this gives about (-1.41, 1.41).
        const AcGeVector2d offset =
            Turned(line.offsetX * scale, line.offsetY * scale, line.angle + angle);
        out.baseX = base.x;
        out.baseY = base.y;
        out.offsetX = offset.x;
        out.offsetY = offset.y;
        for (const double dash : line.dashes) out.dashes.push_back(dash * scale);
    }
    return laid;
}

}  // namespace platform::db
