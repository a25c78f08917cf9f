#pragma once
// The parameter map in which devices, catalogue rows and the specification hand their
// values around: names to texts, ordered by ordinal comparison of the names.

#include <map>

#include "platform/base/strings/CString.h"

using ParamMap = std::map<CString, CString>;
