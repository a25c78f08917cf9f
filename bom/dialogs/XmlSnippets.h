#pragma once
// The prepared text fragments of the construction file editor: statements of the
// instruction grammar with their names or conditions left empty for the user to fill in.

#include <map>

#include "platform/base/strings/CString.h"

namespace spec::dialogs {

struct XmlSnippets {
    std::map<CString, CString> primitives;  // drawing primitives and the display settings
    std::map<CString, CString> operations;  // operations, user inputs and control statements
};

// Reads the snippets file; a missing file or a missing required element gives no snippets
// at all, without a word, so the editor simply opens with empty lists.
XmlSnippets ReadXmlSnippets(LPCTSTR path);

}  // namespace spec::dialogs
