#pragma once
// The HEADER section: the database's settings as named variables.

#include "platform/db/filing/DxfPair.h"
#include "platform/db/filing/DxfPairFiler.h"

class AcDbDatabase;

namespace platform::db {

// The variables the version has.
void WriteHeader(AcDbDatabase& database, AcDb::AcDbDwgVersion version, DxfPairs& out);
// Takes the variables of [first, last), the pairs between the section's name and its end.
void ReadHeader(AcDbDatabase& database, const DxfPair* first, const DxfPair* last,
                DeferredNames& deferred);

}  // namespace platform::db
