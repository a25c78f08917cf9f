#pragma once
// Joining names onto a path with the separator the path already uses.

#include "platform/base/strings/CString.h"

namespace kest::project {

// A slash only when the path has slashes and no backslash.
inline CString SeparatorOf(const CString& path) {
    return path.Find(L'/') >= 0 && path.Find(L'\\') < 0 ? CString(L"/") : CString(L"\\");
}

inline bool EndsWithSeparator(const CString& path) {
    return !path.IsEmpty() && (path.Right(1) == L"\\" || path.Right(1) == L"/");
}

}  // namespace kest::project
