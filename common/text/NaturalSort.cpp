/*
 * Orders names by cutting both into digit and non-digit runs and comparing the runs pairwise. The
 * first unequal pair decides; if there is none, the whole texts do. The ascending and descending
 * tests read their answer from the same three-way comparison.
 */
#include "common/text/NaturalSort.h"

#include <algorithm>
#include <compare>
#include <string_view>

namespace sortString {

namespace {

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// Compares digit runs by value whatever their length: without leading zeros
// the shorter run is the smaller number, equal lengths compare digit by digit.
std::strong_ordering CompareNumbers(std::wstring_view left, std::wstring_view right) {
    const auto significant = [](std::wstring_view digits) {
        // A run of zeros only becomes empty, which makes it shorter than, and so below, any other
        // number; "0" and "000" come out equal.
        const std::size_t first = digits.find_first_not_of(L'0');
        return first == std::wstring_view::npos ? std::wstring_view() : digits.substr(first);
    };
    left = significant(left);
    right = significant(right);
    // "007" against "12" becomes "7" against "12", and one digit is less than two. No conversion
    // to an integer means no overflow on long runs.
    if (left.size() != right.size()) return left.size() <=> right.size();
    return left <=> right;
}

std::strong_ordering CompareRuns(const DigStr& left, const DigStr& right) {
    if (left.digits != right.digits)
        return left.digits ? std::strong_ordering::less : std::strong_ordering::greater;
    if (left.digits) return CompareNumbers(left.text.str(), right.text.str());
    return left.text.str() <=> right.text.str();
}

std::strong_ordering NaturalCompare(const CString& left, const CString& right) {
    std::vector<DigStr> leftRuns;
    std::vector<DigStr> rightRuns;
    GetDigStrVecFromStr(leftRuns, left);
    GetDigStrVecFromStr(rightRuns, right);
    const std::size_t common = std::min(leftRuns.size(), rightRuns.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto order = CompareRuns(leftRuns[i], rightRuns[i]);
        if (order != 0) return order;
    }
    // Reached when one text has run out of runs or they all match: "K" precedes "K2", and "K02"
    // precedes "K2" because "0" has the lower code.
    return left.str() <=> right.str();
}

}  // namespace

void GetDigStrVecFromStr(std::vector<DigStr>& runs, const CString& text) {
    runs.clear();
    const std::wstring& s = text.str();
    std::size_t start = 0;
    while (start < s.size()) {
        const bool digits = IsDigit(s[start]);
        std::size_t end = start + 1;
        while (end < s.size() && IsDigit(s[end]) == digits) ++end;
        runs.emplace_back(CString(s.substr(start, end - start)), digits);
        start = end;
    }
}

bool IncreasedCompare(const CString& left, const CString& right) {
    // Strict, so equal texts give false in both directions, as std::sort requires of its
    // predicate.
    return NaturalCompare(left, right) < 0;
}

bool DecreasedCompare(const CString& left, const CString& right) {
    return NaturalCompare(left, right) > 0;
}

}  // namespace sortString
