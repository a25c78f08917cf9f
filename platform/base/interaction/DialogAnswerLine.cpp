#include "platform/base/interaction/DialogAnswerLine.h"

#include <cwchar>

namespace platform {

namespace {

// What separates one answer from the next: a space or a tab, as a user types either.
constexpr const wchar_t* kBlanks = L" \t";

bool IsBlank(wchar_t ch) { return std::wcschr(kBlanks, ch) != nullptr && ch != L'\0'; }

ScriptLine Bad(const std::wstring& line, const std::wstring& why) {
    return {ScriptLine::Kind::kBad, {}, {}, L"bad dialog answer \"" + line + L"\": " + why};
}

// Text from `at` up to the first of `ends` outside double quotes, the quotes taken off
// (a doubled one inside is a quote); false when a quote is not closed.
bool ReadUntil(const std::wstring& text, size_t& at, const wchar_t* ends, std::wstring& read) {
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const wchar_t ch = text[at];
        if (ch == L'"' && quoted && at + 1 < text.size() && text[at + 1] == L'"') {
            read += L'"';
            ++at;
        } else if (ch == L'"') {
            quoted = !quoted;
        } else if (!quoted && std::wcschr(ends, ch) != nullptr) {
            return true;
        } else {
            read += ch;
        }
    }
    return !quoted;
}

// A value from `at` up to the next blank outside quotes; one that opens with a quote ends
// with its closing quote.
bool ReadValue(const std::wstring& text, size_t& at, std::wstring& value) {
    const bool quoted = at < text.size() && text[at] == L'"';
    return ReadUntil(text, at, kBlanks, value) && (!quoted || text[at - 1] == L'"');
}

}  // namespace

ScriptLine ParseScriptLine(const std::wstring& line) {
    if (!line.starts_with(L'[')) return {ScriptLine::Kind::kTyped, line, {}, {}};
    if (line.starts_with(L"[[")) return {ScriptLine::Kind::kTyped, line.substr(1), {}, {}};
    const size_t close = line.find(L']');
    if (close == std::wstring::npos) return Bad(line, L"the button has no closing ]");
    const std::wstring head = line.substr(1, close - 1);
    const size_t at_sign = head.find(L'@');
    ScriptLine parsed{ScriptLine::Kind::kDialogAnswer, {}, {head.substr(0, at_sign), {}}, {}};
    // A palette takes its controls' answers without a button: [@Объекты] 1001=Трасса.
    if (parsed.answer.button.empty() && at_sign == std::wstring::npos)
        return Bad(line, L"no button is named");
    if (at_sign != std::wstring::npos) {
        parsed.answer.dialog = head.substr(at_sign + 1);
        if (parsed.answer.dialog.empty()) return Bad(line, L"no dialog is named after @");
    }
    size_t at = close + 1;
    for (;;) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at == line.size()) return parsed;
        const size_t start = at;
        std::wstring control;
        if (!ReadUntil(line, at, L"= \t", control))
            return Bad(line, L"a quoted name is not closed");
        if (at == line.size() || line[at] != L'=' || at == start)
            return Bad(line, L"a control value is not written as control=value");
        if (control.empty()) return Bad(line, L"a control is named by an empty name");
        std::wstring value;
        ++at;
        if (!ReadValue(line, at, value)) return Bad(line, L"a quoted value is not closed");
        parsed.answer.controls.emplace_back(std::move(control), std::move(value));
    }
}

}  // namespace platform
