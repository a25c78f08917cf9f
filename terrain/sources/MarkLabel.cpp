#include "terrain/sources/MarkLabel.h"

#include <cwctype>

#include "common/text/NumberText.h"

namespace dtm {

bool ReadMarkLabel(const CString& text, double& value) {
    if (text.IsEmpty()) return false;
    const wchar_t first = text[0];
    if (first != L'+' && first != L'-' && !std::iswdigit(first)) return false;
    value = cmnCommonFuncs::string2double(text);
    return true;
}

}  // namespace dtm
