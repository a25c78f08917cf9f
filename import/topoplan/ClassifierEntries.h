#pragma once
// The classifier's text and its sorted entries, apart from where the text is kept.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"

namespace topoplan {

using ClassifierEntry = std::pair<CString, CString>;  // code, description
using ClassifierEntries = std::vector<ClassifierEntry>;

// The "object" elements of "classifier", sorted by code: nodes that are not elements and
// elements without attributes are passed over; a missing or blank description or code
// throws. CError 1021 when the text is not a document.
ClassifierEntries ParseClassifier(const std::wstring& text);
CString FindDescription(const ClassifierEntries& entries, const CString& code);

}  // namespace topoplan
