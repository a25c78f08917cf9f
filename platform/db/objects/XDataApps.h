#pragma once
// An object's extended data read where it lies: a test of many objects for an application's
// name need not copy each object's data into result buffers.

#include <vector>

#include "platform/db/objects/Object.h"

namespace platform::db {

// The data of every application, in the order the object keeps it.
const std::vector<XDataApp>& XDataApps(const AcDbObject& object);
// Whether the object carries data of the application, the names compared as xData compares
// them; false for a null name.
bool HasXData(const AcDbObject& object, const ACHAR* application);
// The items of that application's data as the object keeps them, the names compared as
// above; null when it carries none. Valid while the object is open and unchanged.
const std::vector<GroupValue>* XDataItems(const AcDbObject& object, const ACHAR* application);
// Whether setXData(chain) would leave the object's data as it is: every application of the
// chain holds the same items, reals bit for bit, or is absent where the chain removes it.
// False for a chain setXData would refuse; it reads only, so the object may be open for read.
bool HoldsXData(const AcDbObject& object, const resbuf* chain);

// The two above for a chain of one application and its items, given as the groups the
// chain's nodes read as: a store that builds its items need not build a chain for them.
bool HoldsXDataItems(const AcDbObject& object, const ACHAR* application,
                     const std::vector<GroupValue>& items);
// setXData's checks, refusals and result. The items are moved in when written and left as
// given when refused, so that a write refused for an unregistered name can be made again.
Acad::ErrorStatus SetXDataItems(AcDbObject& object, const ACHAR* application,
                                std::vector<GroupValue>& items);

}  // namespace platform::db
