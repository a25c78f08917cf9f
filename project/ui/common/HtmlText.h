#pragma once
// Plain text as an HTML document: markup characters escaped, so that a description shows
// as it was written and text taken from a drawing is never read as markup.

#include "platform/base/strings/CString.h"

namespace kest::project {

CString HtmlDocument(const CString& text);

}  // namespace kest::project
