#pragma once
// A drawing the process keeps to its end: the system takes its memory back at once, instead
// of the objects being freed one by one, where no object's going would be heard.

#include <memory>
#include <memory_resource>

#include "platform/db/database/Database.h"

namespace platform::db {

// When the database is deleted from now on, its reactors hear goodbye and its transactions
// end as ever, but its objects stay unfreed if none would be heard going (GoUnheard). For
// the last act of a process that uses the database no more.
void LeaveToProcessEnd(const AcDbDatabase& database);
// Whether the database was left so; it is not from then on.
bool TakeLeftToProcessEnd(const AcDbDatabase& database);

// Whether deleting the objects would tell nobody anything: each is of the layer's own
// classes (an application's destructor may do anything), closed, and without reactors
// of its own, which would hear goodbye.
bool GoUnheard(const StubMap& stubs);

// The objects and the pool of their entries stay reachable, never freed, until the process
// ends.
void KeepUntilProcessEnd(std::unique_ptr<std::pmr::memory_resource> nodes, StubMap stubs);

}  // namespace platform::db
