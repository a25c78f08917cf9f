#pragma once
// The texts the settings library shows, in the language chosen at start-up.

#include "platform/base/strings/CString.h"

namespace languagePack {

// 0 Russian, 1 English; any other value keeps Russian.
void InitOptLanguage(int language);

}  // namespace languagePack

namespace options {

// The caption of a field by its element name; the element name when there is none.
CString FieldCaption(const wchar_t* element);
// One of the library's own texts by its Russian form.
CString OptText(const wchar_t* russian);

}  // namespace options
