#include "platform/ed/CadWildcard.h"

#include <cwctype>

#include "platform/base/strings/CString.h"

namespace platform::ed {

namespace {

wchar_t Upper(wchar_t c) { return KestToUpper(c); }

// A character with two cases counts as a letter, so Cyrillic ones do whatever the locale.
bool IsLetter(wchar_t c) {
    return std::iswalpha(static_cast<wint_t>(c)) != 0 || KestToUpper(c) != KestToLower(c);
}

bool SameLetter(wchar_t a, wchar_t b) { return Upper(a) == Upper(b); }

// Where the class starting at `open` ("[") closes, or npos when it does not.
size_t ClassEnd(std::wstring_view pattern, size_t open) {
    size_t at = open + 1;
    if (at < pattern.size() && pattern[at] == L'~') ++at;
    if (at < pattern.size() && pattern[at] == L']') ++at;  // a leading "]" is a member
    const size_t close = pattern.find(L']', at);
    return close;
}

bool InClass(wchar_t c, std::wstring_view members) {
    bool negated = false;
    if (!members.empty() && members[0] == L'~') {
        negated = true;
        members.remove_prefix(1);
    }
    bool found = false;
    for (size_t i = 0; i < members.size() && !found; ++i) {
        if (i + 2 < members.size() && members[i + 1] == L'-') {
            found = Upper(c) >= Upper(members[i]) && Upper(c) <= Upper(members[i + 2]);
            i += 2;
        } else {
            found = SameLetter(c, members[i]);
        }
    }
    return found != negated;
}

bool Matches(std::wstring_view text, std::wstring_view pattern) {
    if (pattern.empty()) return text.empty();
    const wchar_t head = pattern[0];
    if (head == L'*') {
        for (size_t skip = 0; skip <= text.size(); ++skip)
            if (Matches(text.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    if (text.empty()) return false;
    const wchar_t c = text[0];
    size_t used = 1;
    bool ok = false;
    switch (head) {
        case L'?':
            ok = true;
            break;
        case L'#':
            ok = std::iswdigit(static_cast<wint_t>(c)) != 0;
            break;
        case L'@':
            ok = IsLetter(c);
            break;
        case L'.':
            ok = !IsLetter(c) && std::iswdigit(static_cast<wint_t>(c)) == 0;
            break;
        case L'`':
            if (pattern.size() < 2) return false;
            ok = SameLetter(c, pattern[1]);
            used = 2;
            break;
        case L'[': {
            const size_t close = ClassEnd(pattern, 0);
            if (close == std::wstring_view::npos) {
                ok = c == L'[';
            } else {
                ok = InClass(c, pattern.substr(1, close - 1));
                used = close + 1;
            }
            break;
        }
        default:
            ok = SameLetter(c, head);
    }
    return ok && Matches(text.substr(1), pattern.substr(used));
}

// Where the alternative starting at `start` ends: at the first comma that no reverse quote
// escapes, or at the end of the pattern.
size_t AlternativeEnd(std::wstring_view pattern, size_t start) {
    for (size_t i = start; i < pattern.size(); ++i) {
        if (pattern[i] == L'`')
            ++i;
        else if (pattern[i] == L',')
            return i;
    }
    return pattern.size();
}

// A pattern without any of these is a name, matched letter by letter: the common case of a
// selection, which tests every entity of the drawing.
bool IsPatternCharacter(wchar_t c) {
    switch (c) {
        case L'*':
        case L'?':
        case L'#':
        case L'@':
        case L'.':
        case L'`':
        case L'[':
        case L'~':
        case L',':
            return true;
        default:
            return false;
    }
}

bool IsName(std::wstring_view pattern) {
    for (const wchar_t c : pattern)
        if (IsPatternCharacter(c)) return false;
    return true;
}

bool SameName(std::wstring_view text, std::wstring_view name) {
    if (text.size() != name.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != name[i] && !SameLetter(text[i], name[i])) return false;
    return true;
}

}  // namespace

bool MatchesCadWildcard(std::wstring_view text, std::wstring_view pattern) {
    if (IsName(pattern)) return SameName(text, pattern);
    for (size_t start = 0;; ++start) {
        const size_t end = AlternativeEnd(pattern, start);
        std::wstring_view alternative = pattern.substr(start, end - start);
        const bool negated = !alternative.empty() && alternative[0] == L'~';
        if (negated) alternative.remove_prefix(1);
        if (Matches(text, alternative) != negated) return true;
        if (end == pattern.size()) return false;
        start = end;
    }
}

}  // namespace platform::ed
