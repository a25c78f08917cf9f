/*
 * Gives one std::wstring, m_text, an interface of int positions in which a search without a match
 * returns -1. Positions out of range are clamped by Mid, Left, Right and Insert, ignored by
 * Delete, and make GetAt and SetAt throw. Short forms end in a general one: Left in Mid with a
 * count, the trims in those that take a set. Text written through GetBuffer counts as settled only
 * after ReleaseBuffer, which sets the length again.
 */
#include "platform/base/strings/CString.h"

#include <locale.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <ostream>
#include <stdexcept>

#include "platform/base/strings/Utf8.h"
#include "platform/base/strings/WinFormat.h"

namespace {

locale_t UnicodeLocale() {
    // Made once, on first use, and handed to each look-up, so the process locale has no say in
    // case mapping.
    static locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return loc;
}

// ASCII blanks only: a no-break space, U+00A0, is not trimmed.
constexpr const wchar_t* kWhitespace = L" \t\r\n\v\f";

}  // namespace

// ASCII, most of what is compared, needs no look-up.
wchar_t KestToUpper(wchar_t ch) {
    if (ch < 0x80) return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - 32) : ch;
    return static_cast<wchar_t>(towupper_l(ch, UnicodeLocale()));
}

std::wstring KestUpper(std::wstring text) {
    for (wchar_t& c : text) c = KestToUpper(c);
    return text;
}

std::wstring KestUpper(const wchar_t* text) {
    return KestUpper(std::wstring(text != nullptr ? text : L""));
}
wchar_t KestToLower(wchar_t ch) {
    if (ch < 0x80) return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch + 32) : ch;
    return static_cast<wchar_t>(towlower_l(ch, UnicodeLocale()));
}

CString::CString(const char* text) : m_text(text != nullptr ? platform::Utf8ToWide(text) : L"") {}

wchar_t CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) throw std::out_of_range("CString::GetAt");
    return m_text[index];
}

void CString::SetAt(int index, wchar_t ch) {
    if (index < 0 || index >= GetLength()) throw std::out_of_range("CString::SetAt");
    m_text[index] = ch;
}

CString& CString::operator=(const wchar_t* text) {
    m_text = text != nullptr ? text : L"";
    return *this;
}

CString& CString::operator=(wchar_t ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text) {
    if (text != nullptr) m_text += text;
    return *this;
}

CString& CString::operator+=(wchar_t ch) {
    m_text += ch;
    return *this;
}

// The caller vouches for `length` readable characters; a zero among them is copied and does not
// end the text.
void CString::Append(const wchar_t* text, int length) {
    if (text != nullptr && length > 0) m_text.append(text, length);
}

CString operator+(const CString& a, const wchar_t* b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const wchar_t* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, wchar_t b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(wchar_t a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

int CString::Compare(const wchar_t* other) const {
    // wcscmp stops at the first zero, so whatever follows a zero inside the text is not compared.
    const int c = std::wcscmp(m_text.c_str(), other != nullptr ? other : L"");
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const {
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = other != nullptr ? other : L"";
    for (;; ++a, ++b) {
        const wchar_t ca = KestToLower(*a);
        const wchar_t cb = KestToLower(*b);
        // Also ends the loop when one text is shorter: "ab" against "ABC" meets 0 and c and gives
        // -1, so neither pointer passes its terminator.
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0 || start > GetLength()) return -1;
    const auto pos = m_text.find(ch, start);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const {
    // `start` may equal the length, where an empty `sub` still matches: Find(L"", 3) on "abc"
    // gives 3.
    if (sub == nullptr || start < 0 || start > GetLength()) return -1;
    const auto pos = m_text.find(sub, start);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const {
    const auto pos = m_text.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* set) const {
    if (set == nullptr) return -1;
    const auto pos = m_text.find_first_of(set);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // Needs `first` clamped already. On "hello", Mid(3, 10) gives "lo", and Mid(-2, 3) gives
    // "hel", as the part before 0 does not shorten the count.
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(first, count));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - count));
}

CString CString::SpanIncluding(const wchar_t* set) const {
    // With a null or empty set this gives an empty text, while SpanExcluding gives the whole one.
    const auto pos = m_text.find_first_not_of(set != nullptr ? set : L"");
    return pos == std::wstring::npos ? *this : Left(static_cast<int>(pos));
}

CString CString::SpanExcluding(const wchar_t* set) const {
    const auto pos = m_text.find_first_of(set != nullptr ? set : L"");
    return pos == std::wstring::npos ? *this : Left(static_cast<int>(pos));
}

// Start at 0 and call until `start` is -1; an empty result comes only with -1, as runs of
// delimiters are skipped. On "a,,b" with a comma, the first call gives "a" and start 2, the second
// "b" and start 4, the length, and the third ends.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
    const std::wstring_view set = delimiters != nullptr ? delimiters : L"";
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return {};
    }
    const auto from = m_text.find_first_not_of(set, start);
    if (from == std::wstring::npos) {
        start = -1;
        return {};
    }
    auto to = m_text.find_first_of(set, from);
    if (to == std::wstring::npos) to = m_text.size();
    start = static_cast<int>(std::min(to + 1, m_text.size()));
    return CString(m_text.substr(from, to - from));
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
    int count = 0;
    for (auto& c : m_text)
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    // An empty text would match without moving `pos` on, and the loop below would not end.
    if (oldText == nullptr || *oldText == 0) return 0;
    const std::wstring_view from(oldText);
    const std::wstring_view to(newText != nullptr ? newText : L"");
    int count = 0;
    std::wstring out;
    std::size_t pos = 0;
    // The search goes on in the old text after each hit, so inserted text is not searched:
    // replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
    for (auto hit = m_text.find(from); hit != std::wstring::npos; hit = m_text.find(from, pos)) {
        out.append(m_text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
        ++count;
    }
    if (count > 0) {
        out.append(m_text, pos);
        // m_text is left alone until here, so `oldText` and `newText` may point into it.
        m_text = std::move(out);
    }
    return count;
}

int CString::Remove(wchar_t ch) { return static_cast<int>(std::erase(m_text, ch)); }

int CString::Insert(int index, wchar_t ch) {
    m_text.insert(m_text.begin() + std::clamp(index, 0, GetLength()), ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
    if (text != nullptr) m_text.insert(std::clamp(index, 0, GetLength()), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // erase stops at the end of the text: Delete(3, 100) on "hello" leaves "hel" and returns 3.
    if (index >= 0 && index < GetLength() && count > 0) m_text.erase(index, count);
    return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }

CString& CString::TrimLeft(wchar_t ch) {
    // A `ch` of 0 makes an empty set, which trims nothing.
    const wchar_t set[] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch) {
    const wchar_t set[] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimLeft(const wchar_t* set) {
    const auto pos = m_text.find_first_not_of(set != nullptr ? set : L"");
    m_text.erase(0, pos == std::wstring::npos ? m_text.size() : pos);
    return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
    const auto pos = m_text.find_last_not_of(set != nullptr ? set : L"");
    // npos means that no character is to be kept, so all goes. Otherwise the cut is just after the
    // last one kept: in "ab" with two blanks behind it, pos is 1 and the text is cut from 2.
    m_text.erase(pos == std::wstring::npos ? 0 : pos + 1);
    return *this;
}

CString& CString::MakeUpper() {
    m_text = KestUpper(std::move(m_text));
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_text) c = KestToLower(c);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

void CString::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    // The result is built before m_text is assigned, so an argument may point into the old text.
    m_text = platform::FormatWinV(format, args);
    va_end(args);
}

// The caller starts and ends `args`, and cannot read on from it after the call.
void CString::FormatV(const wchar_t* format, va_list args) {
    m_text = platform::FormatWinV(format, args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    m_text += platform::FormatWinV(format, args);
    va_end(args);
}

// Until ReleaseBuffer is called the length is the enlarged one: on "abc", GetBuffer(10) makes it
// 10, and ReleaseBuffer(-1) brings it back to 3 if nothing was written. The pointer may become
// invalid when the text is next changed.
wchar_t* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) {
        const auto length = m_text.size();
        m_text.resize(minLength);
        m_text[length] = 0;  // ReleaseBuffer(-1) keeps the old text
    }
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
    // Unlike GetBuffer this also shortens, and a negative length empties the text.
    m_text.resize(length > 0 ? length : 0);
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(std::wcslen(m_text.c_str()));
    // This can shorten the text but not lengthen it: a `newLength` past the end adds nothing.
    m_text.resize(std::min<std::size_t>(newLength, m_text.size()));
}

// The quotes make an empty text, and blanks at either end, visible.
void PrintTo(const CString& text, std::ostream* out) { *out << '"' << text << '"'; }

std::ostream& operator<<(std::ostream& out, const CString& text) {
    // A narrow stream cannot take wide characters, so the text goes out as UTF-8.
    return out << platform::WideToUtf8(text.str());
}
