#pragma once
// Data that an object keeps as an xrecord under a key of its own extension dictionary.

#include <vector>

#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/Object.h"

namespace platform::db {

// eKeyNotFound when the object has no xrecord under the key.
Acad::ErrorStatus ReadExtensionRecord(const AcDbObject& object, const ACHAR* key,
                                      std::vector<GroupValue>& groups);
// The object must be in a database and open for write; the dictionary and the xrecord are
// made when missing. Empty data takes the xrecord away.
Acad::ErrorStatus WriteExtensionRecord(AcDbObject& object, const ACHAR* key,
                                       const std::vector<GroupValue>& groups);

}  // namespace platform::db
