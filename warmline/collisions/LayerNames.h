#pragma once
// The names of the working drawing's layers.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

// In table order, erased layers left out; false when the table or a record cannot be read
// (the names read before it stay).
bool GetLayerNames(std::vector<CString>& names);

}  // namespace wl
