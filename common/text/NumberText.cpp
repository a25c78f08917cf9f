/*
 * Writes reals for display and reads typed ones back. Writing rounds to the step first, then
 * formats, then swaps the separator and drops the sign of a zero. The character tests are
 * independent of both and convert nothing.
 */
#include "common/text/NumberText.h"

#include <algorithm>
#include <limits>

#include "common/text/FixedText.h"
#include "common/text/MathDefs.h"
#include "common/text/ReadReal.h"

namespace cmnCommonFuncs {

namespace {

constexpr int kMaxDecimals = 16;

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// A value that shows as zero reads as zero, so "-0.00" loses its sign.
void DropMinusOfZero(std::wstring& text) {
    if (text.empty() || text.front() != L'-') return;
    bool anyDigit = false;
    for (const wchar_t ch : text) {
        if (!IsDigit(ch)) continue;
        // A nonzero digit means the value shows as negative, so the sign stays.
        if (ch != L'0') return;
        anyDigit = true;
    }
    // Text without digits, such as "-inf", keeps its minus.
    if (anyDigit) text.erase(0, 1);
}

template <typename Allowed>
bool AllCharacters(const CString& text, Allowed allowed) {
    const std::wstring& s = text.str();
    return std::all_of(s.begin(), s.end(), allowed);
}

bool IsDigitOrPoint(wchar_t ch) { return IsDigit(ch) || ch == L'.'; }

}  // namespace

CString double2string(double value, int decimals, double step, bool comma, bool plus) {
    const int count = decimals < 0 ? 1 : std::min(decimals, kMaxDecimals);
    // With a step of 0.05, 1.23 becomes 1.25 before the decimals are cut. A step of 0 skips this.
    if (step > std::numeric_limits<double>::min()) value = cmnMathDefs::Round(value, step);
    std::wstring text = FormatFixed(value, count, plus);
    if (comma) std::replace(text.begin(), text.end(), L'.', L',');
    // Must follow the formatting, since only the printed digits tell whether -0.004 shows as
    // "-0.00".
    DropMinusOfZero(text);
    return CString(std::move(text));
}

CString double2stringTrim0(double value, int decimals, double step, bool comma, bool) {
    CString text = double2string(value, decimals, step, comma, false);
    const int separator = text.Mid(1).FindOneOf(L".,");
    // Without a separator the zeros belong to the integer: "100" must not become "1".
    if (separator >= 0) {
        text.TrimRight(L'0');
        const wchar_t mark = comma ? L',' : L'.';
        // "2.50" is already finished as "2.5", while "2.00" has become "2." and loses its mark
        // here.
        if (text[text.GetLength() - 1] == mark) text.Delete(text.GetLength() - 1);
    }
    return text;
}

// Trimming changes no leading number and every comma that can be in one is its point, so the
// text is read where it is.
double string2double(const CString& text) { return ReadLeadingDecimal(text.str()); }

CString CorrectDataStr(const CString& text) {
    CString result = text;
    result.Trim();
    result.Replace(L',', L'.');
    return result;
}

bool isUInt(const CString& text) { return !text.IsEmpty() && AllCharacters(text, IsDigit); }

bool isNumber(const CString& text) {
    if (text.IsEmpty()) return false;
    const wchar_t first = text[0];
    // The first character is tested apart because only there may a minus stand; a lone "-" passes
    // too.
    return (IsDigit(first) || first == L'-') && AllCharacters(text.Mid(1), IsDigit);
}

bool isRealNumber(const CString& text) {
    if (text.IsEmpty()) return false;
    const wchar_t first = text[0];
    return (IsDigitOrPoint(first) || first == L'-') && AllCharacters(text.Mid(1), IsDigitOrPoint);
}

bool isReal(const CString& text) {
    return !text.IsEmpty() &&
           AllCharacters(text, [](wchar_t ch) { return IsDigitOrPoint(ch) || ch == L'-'; });
}

}  // namespace cmnCommonFuncs
