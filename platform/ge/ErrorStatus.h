#pragma once
// The statuses through which the CAD program's interface reports success and failure,
// with the numbers its callers compare against.

namespace Acad {

enum ErrorStatus : int {
#define ACAD_STATUS(name, value) name = value,
#include "platform/ge/ErrorStatusList.h"
#undef ACAD_STATUS
};

}  // namespace Acad

// The symbolic name of the status ("eOk", "eWasErased"); an empty text for a number that
// has no name.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status);
