#pragma once
// What the dictionary helpers share: the database they work on, the sub-dictionary found or
// added under a key and an entry erased with its object.

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/tables/Dictionary.h"

namespace cmnAcadDB::nod {

// The given database, else the working one; null when there is neither.
AcDbDatabase* databaseOr(AcDbDatabase* database);

// Adds a new empty dictionary under `key`; `dictionary` is open for write.
Acad::ErrorStatus addSubDictionary(AcDbDictionary& dictionary, const CString& key,
                                   AcDbObjectId& id);

// Whether a look-up found an entry whose object is not in the drawing (a damaged file's).
bool pointsToNothing(Acad::ErrorStatus found);

// The id under `key`; a missing key, or one pointing to nothing, gets a new empty dictionary,
// after the open for read is upgraded to write.
Acad::ErrorStatus findOrAddSubDictionary(AcDbDictionary& dictionary, const CString& key,
                                         AcDbObjectId& id);

// The entry leaves the dictionary only together with its object: the object is opened
// first, and an object that refuses to be erased gets its entry back. `dictionary` is open
// for write.
Acad::ErrorStatus removeAndErase(AcDbDictionary& dictionary, const CString& key);

}  // namespace cmnAcadDB::nod
