#pragma once
// The record of one placed device or device view of the drawing, as the view and
// complex-device operations collect it and the complex device dialog fills it.

#include "bom/shared/ParamMap.h"
#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

class AcDbObject;

struct DeviceInfo {
    // Key of the device's entry in the drawing's device catalogue, or "MAYBEOLD".
    CString key;
    CString name;
    CString gost;
    ParamMap params;
    // The device's block reference; for a view, that of the device it belongs to as well.
    AcDbObjectId id;
    AcDbObjectId parentId;
    bool isView = false;
    int complexNum = 0;
    int complexViewNum = 0;
    // As the user gave it; -1 when none was.
    int collectionType = -1;
    CString complexName;
    CString complexDesc;

    // Writes the complex fields onto the block reference `id`; false when it cannot be
    // opened or a write fails, the fields written before staying.
    bool SaveComplexData() const;
    // Reads the complex fields the entity carries; an absent one keeps its value.
    void ReadComplexData(const AcDbObject* entity);
};
