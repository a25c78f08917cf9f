#pragma once
// The ACDSDATA section of R2013 and later files: kept as read, written back with the records
// of the objects still in the drawing, and a record for each object made in the drawing
// whose modeler data the section holds. Older versions hold the modeler data in the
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

// The modeler data of an object made in the drawing, its bytes.
struct MadeModelerData {
    AcDbHandle owner;
    std::string bytes;
};

// The groups of the section after its name: as read, the records of objects gone left out,
// then a record for each of `made`, with the schemas it needs where the drawing read none
// of them. None when there is nothing to write.
DataStorage::Groups DataStorageGroups(const AcDbDatabase& database,
                                      const std::vector<MadeModelerData>& made);

// The objects of the drawing whose modeler data a record holds.
std::vector<const AcDbObject*> ObjectsWithStoredData(const AcDbDatabase& database);

}  // namespace platform::db
