#include "platform/ed/DialogAnswerLine.h"

namespace platform::ed {

namespace {

ScriptLine Bad(const std::wstring& line, const std::wstring& why) {
    return {ScriptLine::Kind::kBad, {}, {}, L"bad dialog answer \"" + line + L"\": " + why};
}

// A value from `at`: quoted, or up to the next space.
bool ReadValue(const std::wstring& text, size_t& at, std::wstring& value) {
    if (at >= text.size() || text[at] != L'"') {
        const size_t end = text.find(L' ', at);
        value = text.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
        at = end == std::wstring::npos ? text.size() : end;
        return true;
    }
    for (++at; at < text.size(); ++at) {
        if (text[at] != L'"') {
            value += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == L'"') {
            value += L'"';
            ++at;
        } else {
            ++at;
            return at == text.size() || text[at] == L' ';
        }
    }
    return false;
}

}  // namespace

ScriptLine ParseScriptLine(const std::wstring& line) {
    if (!line.starts_with(L'[')) return {ScriptLine::Kind::kTyped, line, {}, {}};
    if (line.starts_with(L"[[")) return {ScriptLine::Kind::kTyped, line.substr(1), {}, {}};
    const size_t close = line.find(L']');
    if (close == std::wstring::npos) return Bad(line, L"the button has no closing ]");
    ScriptLine parsed{ScriptLine::Kind::kDialogAnswer, {}, {line.substr(1, close - 1), {}}, {}};
    if (parsed.answer.button.empty()) return Bad(line, L"no button is named");
    size_t at = close + 1;
    for (;;) {
        while (at < line.size() && line[at] == L' ') ++at;
        if (at == line.size()) return parsed;
        const size_t equals = line.find(L'=', at);
        const size_t space = line.find(L' ', at);
        if (equals == std::wstring::npos || equals == at || space < equals)
            return Bad(line, L"a control value is not written as control=value");
        std::wstring control = line.substr(at, equals - at);
        std::wstring value;
        at = equals + 1;
        if (!ReadValue(line, at, value)) return Bad(line, L"a quoted value is not closed");
        parsed.answer.controls.emplace_back(std::move(control), std::move(value));
    }
}

}  // namespace platform::ed
