#pragma once
// The double's task classes, for the library's DllGetClassObject.

#include "platform/com/Unknown.h"

namespace zulu_double {

// The factory of the water or the heat task class; CLASS_E_CLASSNOTAVAILABLE for others.
HRESULT GetTaskClassObject(REFCLSID clsid, REFIID iid, void** object);

}  // namespace zulu_double
