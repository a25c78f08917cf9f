#pragma once
// Entity names: the form in which object ids travel through result buffers and the
// selection functions.

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/ObjectId.h"

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);
// eInvalidAdsName for a name that stands for no object.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
