#pragma once
// A group filter of chosen layers in the working drawing's layer manager.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/ErrorStatus.h"

namespace cmnAcadDB {

// Adds the group under the root filter and makes it current. eNoDatabase without a working
// drawing, eInvalidFilter when its filter tree cannot be had; otherwise the first failing
// status, with nothing stored.
Acad::ErrorStatus createLayersFilter(const AcArray<AcDbObjectId>& layerIds, const CString& name);

}  // namespace cmnAcadDB
