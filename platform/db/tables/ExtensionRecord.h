#pragma once
// Data that an object keeps as an xrecord under a key of its own extension dictionary.

#include <vector>

#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/Object.h"

namespace platform::db {

// eKeyNotFound when the object has no xrecord under the key.
Acad::ErrorStatus ReadExtensionRecord(const AcDbObject& object, const ACHAR* key,
                                      std::vector<GroupValue>& groups);
// The groups of the object's xrecord under the key where the record keeps them; null when it
// has none, or it cannot be opened. For readers that only look, while the record stays
// unchanged; a text holds all it was given, where ReadExtensionRecord's ends at a null.
const std::vector<GroupValue>* ExtensionRecordGroups(const AcDbObject& object, const ACHAR* key);
// The object must be in a database and open for write; the dictionary and the xrecord are
// made when missing. Empty data takes the xrecord away.
Acad::ErrorStatus WriteExtensionRecord(AcDbObject& object, const ACHAR* key,
                                       const std::vector<GroupValue>& groups);

}  // namespace platform::db
