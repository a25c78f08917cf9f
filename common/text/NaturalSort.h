#pragma once
// "Natural" order of names: numbers inside names compare by value, so
// "K2" sorts before "K10".

#include <vector>

#include "platform/base/strings/CString.h"

namespace sortString {

// One run of a text: digits only, or no digits at all.
struct DigStr {
    DigStr() = default;
    DigStr(const CString& runText, bool isDigits) : text(runText), digits(isDigits) {}

    CString text;
    bool digits = false;
};

// Replaces `runs` by the alternating digit and non-digit runs of the text.
void GetDigStrVecFromStr(std::vector<DigStr>& runs, const CString& text);

// True when `left` comes before `right` in ascending natural order: run by
// run, digit runs by value and before other runs, other runs by character
// code; ties are settled by the character codes of the whole texts.
bool IncreasedCompare(const CString& left, const CString& right);
// The descending order: IncreasedCompare with the arguments swapped.
bool DecreasedCompare(const CString& left, const CString& right);

}  // namespace sortString
