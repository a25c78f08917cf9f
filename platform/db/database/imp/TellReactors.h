#pragma once
// The database's own notices to its reactors.

#include "platform/db/database/Database.h"
#include "platform/db/objects/imp/ReactorList.h"

namespace platform::db {

// Tells every reactor of the database, in the order they were added; one removed meanwhile
// is not told. Nothing for a null database.
template <class Tell>
void TellDatabaseReactors(const AcDbDatabase* database, Tell&& tell) {
    if (database == nullptr) return;
    TellListedReactors(DatabaseAccess::reactors(*database), tell);
}

}  // namespace platform::db
