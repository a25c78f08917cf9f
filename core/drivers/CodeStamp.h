#pragma once
// The code stamp of an object kind: its object code, an integer item of an application in
// an entity's extended data, as both frameworks' drivers write it.

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Object.h"

namespace kest::core {

// False when the object has no data of the application or no integer under the tag.
bool ReadCodeStamp(const AcDbObject* object, const CString& appName, int tag, int& code);
// Replaces the application's extended data of the object with the stamp alone.
Acad::ErrorStatus WriteCodeStamp(AcDbObject* object, const CString& appName, int tag, int code);

}  // namespace kest::core
