#pragma once
// What the data-folder holders share: whether their file is there and how they read its
// numbers.

#include "platform/base/strings/CString.h"

namespace wl::holders {

bool FileExists(const CString& path);
// The leading number of the text as the C library reads it: a comma ends it, 0 when none.
double PointNumber(const CString& text);
// The same after trimming the text and taking every comma for a point.
double CommaNumber(const CString& text);

}  // namespace wl::holders
