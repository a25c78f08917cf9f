#pragma once
// Numbers read from the texts of an exchange record: the leading number of the text, as the
// C library reads it, but nothing for a text that starts with no number, so that a damaged
// record is refused instead of being calculated with zeros.

#include <optional>

#include "platform/base/strings/CString.h"

namespace zuluRunner {

// Leading blanks and a sign, then digits (" 3", "3abc"); beyond the range of int the
// nearest end of it.
std::optional<int> RecordInteger(const CString& text);
// A decimal comma counts as a point ("150,5", "150.5xyz"); infinities and NaN are no number.
std::optional<double> RecordReal(const CString& text);

}  // namespace zuluRunner
