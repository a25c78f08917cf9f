#pragma once
// Opening one of the module's rule and instruction files: loaded, and its root of that tag.

#include "platform/base/strings/CString.h"

class CMarkup;

namespace tracing {

// True with the document at its root element when the file reads and the root is `root`.
bool OpenWithRoot(CMarkup& document, const CString& path, const CString& root);

}  // namespace tracing
