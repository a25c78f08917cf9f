#pragma once
// The entity handles (1005) an object's extended data holds, given new values: objects copied
// together that name each other by handle are to name each other's copies.

#include <functional>

#include "platform/db/ids/Handle.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

namespace platform::db {

using HandleTranslation = std::function<AcDbHandle(const AcDbHandle&)>;

// Each entity handle of the object's extended data becomes the one `translate` gives for it;
// the object is opened for write only when one changes.
Acad::ErrorStatus TranslateXDataHandles(AcDbObjectId object, const HandleTranslation& translate);

}  // namespace platform::db
