#pragma once
// What the named-object dictionary helpers share: the database they work on and the
// sub-dictionary found or added under a key.

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/tables/Dictionary.h"

namespace cmnAcadDB::nod {

// The given database, else the working one; null when there is neither.
AcDbDatabase* databaseOr(AcDbDatabase* database);

// Adds a new empty dictionary under `key`; `dictionary` is open for write.
Acad::ErrorStatus addSubDictionary(AcDbDictionary& dictionary, const CString& key,
                                   AcDbObjectId& id);

// The id under `key`; a missing key gets a new empty dictionary, after the open for read is
// upgraded to write.
Acad::ErrorStatus findOrAddSubDictionary(AcDbDictionary& dictionary, const CString& key,
                                         AcDbObjectId& id);

}  // namespace cmnAcadDB::nod
