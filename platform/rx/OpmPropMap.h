#pragma once
// An entry of a custom entity's property map for the property palette: a property by its
// dispatch id and the category it is shown under. A map ends with an entry of dispatch id 0.

#include "platform/base/system/Types.h"

// The same alias as the automation layer declares.
using DISPID = LONG;
using PROPCAT = int;

struct ACAD_OPMPROPMAP_ENTRY {
    UINT nDescID = 0;
    UINT nGroupNameID = 0;
    DISPID dispId = 0;
    PROPCAT nCatId = 0;
};
