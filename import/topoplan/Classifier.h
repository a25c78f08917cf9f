#pragma once
// The Topoplan classifier: the description of each object code, read from the importer's
// own data resource on first use and kept until the importer unloads.

#include "platform/base/strings/CString.h"

namespace topoplan {

// Empty when the code is not listed (codes compare by code unit, case counts). The first
// call loads the classifier; a failed load throws and the next call tries again.
CString GetObjectDescription(const CString& code);

}  // namespace topoplan
