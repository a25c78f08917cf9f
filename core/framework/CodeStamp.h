#pragma once
// The code stamp of the kest::core framework: the object code of a kind, an integer item
// of the framework's application in an entity's extended data.

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"

namespace kest::core {

// False when the object has no data of the application or no integer under the tag.
bool ReadCodeStamp(const AcDbObject* object, const CString& appName, int tag, int& code);

}  // namespace kest::core
