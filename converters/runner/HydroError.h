#pragma once
// Why a calculation failed: the text the user reads and the network object it concerns.

#include "platform/base/strings/CString.h"

namespace zuluRunner {

struct HydroError {
    CString text;
    long id = -1;  // none
};

}  // namespace zuluRunner
