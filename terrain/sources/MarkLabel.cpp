/*
 * Checks the first character before ReadMarkNumber parses the label; leading spaces are not
 * skipped, so " 5" is turned down.
 */
#include "terrain/sources/MarkLabel.h"

#include <cwctype>

#include "terrain/marks/MarkNumber.h"

namespace dtm {

bool ReadMarkLabel(const CString& text, double& value) {
    if (text.IsEmpty()) return false;
    const wchar_t first = text[0];
    if (first != L'+' && first != L'-' && !std::iswdigit(first)) return false;
    return ReadMarkNumber(text, value);
}

}  // namespace dtm
