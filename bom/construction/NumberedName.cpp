/*
 * Reads the number behind a prefix and builds a name with a free number.
 */
#include "bom/construction/NumberedName.h"

#include "bom/construction/FormatApply.h"

int NumberAfterPrefix(const CString& name, const CString& prefix) {
    if (name.GetLength() <= prefix.GetLength() || name.Left(prefix.GetLength()) != prefix) {
        return 0;
    }
    return LeadingInteger(name.Mid(prefix.GetLength()));
}

CString NumberedName(const CString& prefix, std::vector<int> numbers) {
    // Sorting lets the first gap end the count: 4, 1, 2 gives 3.
    std::sort(numbers.begin(), numbers.end());
    int next = 1;
    for (const int number : numbers) {
        if (number > next) break;
        ++next;
    }
    CString name;
    name.Format(L"%s%d", prefix.GetString(), next);
    return name;
}
