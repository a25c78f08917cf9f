#pragma once
// GUIDs of the suite's persistent objects: making them, their registry text
// form "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", and an order for keys.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Guid.h"

namespace cmnCommonFuncs {

GUID generateGUIDStruct();
// A new GUID's text, digits in upper case. Throws _com_error when the text
// cannot be made.
CString generateGUID();
// The text, digits in lower case.
CString GuidToStr(const GUID& guid);
// Completes the braces: "{" in front unless the text begins with one, "}" at
// the end unless the first "}" is the last character. Nothing else changes.
CString NormalizeGuidStr(const CString& text);
// The GUID of the normalised text; the null GUID for a text that is none.
GUID StrToGuid(const CString& text);

// Orders GUIDs by their 16 bytes as they lie in memory (not the order of
// their texts): a consistent order for keys only.
class CGUIDComparer {
public:
    bool operator()(const GUID& a, const GUID& b) const;
};

}  // namespace cmnCommonFuncs
