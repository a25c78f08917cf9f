#pragma once
// Where the CREDO classifier's text comes from: the file beside the importer's module when
// there is one, else the importer's built-in table; the two are never merged.

#include <string>

#include "platform/base/system/Types.h"

namespace credo {

inline constexpr wchar_t kClassifierFileName[] = L"CredoClassifier.xml";

// The file is opened for reading alone: a file another program holds open throws its
// CFileException. A file that is not UTF-8 throws the error naming it and its first bad line.
std::wstring LoadClassifierText(HMODULE module);

}  // namespace credo
