#pragma once
// The ACDSDATA section of R2013 and later files: kept as read, written back with the records
// of the objects still in the drawing. Older versions hold the modeler data in the
// objects themselves, which the layer cannot make from the records.

#include <string>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfPair.h"

namespace platform::db {

// Keeps the section's own groups, the pairs before its first entry.
void KeepDataStorageHead(AcDbDatabase& database, const DxfPair* first, const DxfPair* last);
// Keeps one entry as read; a record names the object it holds the data of in group 320.
void KeepDataStorageEntry(AcDbDatabase& database, const DxfPair* first, const DxfPair* last);

// The schemas and the records of objects the drawing still holds, in the order read; none
// when the drawing read no section.
std::vector<const DataStorage::Entry*> LiveDataStorage(const AcDbDatabase& database);

// The objects of the drawing whose modeler data a record holds.
std::vector<const AcDbObject*> ObjectsWithStoredData(const AcDbDatabase& database);

}  // namespace platform::db
