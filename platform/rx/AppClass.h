#pragma once
// Registering an application's run-time class from its rxInit. A class of the same name
// that is already registered is the application's own when it has the same parent and
// DXF name, and is kept; any other class under that name is a different one, and the
// session cannot go on with two meanings of one name: it stops with "Class mismatch".

#include "platform/db/ids/RxObject.h"

namespace platform::rx {

AcRxClass* RegisterAppClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                            AcRxClass::Creator creator, const ACHAR* dxfName, const ACHAR* appName,
                            AppNameChangeFuncPtr appNameCallback);

}  // namespace platform::rx
