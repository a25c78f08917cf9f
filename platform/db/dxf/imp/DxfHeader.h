#pragma once
// The HEADER section: the database's settings as named variables.

#include "platform/db/filing/DxfPair.h"
#include "platform/db/filing/DxfPairFiler.h"

class AcDbDatabase;

namespace platform::db {

// The variables the version has.
void WriteHeader(AcDbDatabase& database, AcDb::AcDbDwgVersion version, DxfPairs& out);
// Takes the variables of [first, last), the pairs between the section's name and its end,
// through the file's reading filer, which notes what it cannot take.
void ReadHeader(DxfPairFiler& filer, AcDbDatabase& database, const DxfPair* first,
                const DxfPair* last);

}  // namespace platform::db
