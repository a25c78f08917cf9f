#pragma once
// Whether an application name is registered in a drawing, asked at every write of extended
// data. The records found are kept per drawing and checked again at each ask, so a record
// erased, renamed or taken back by undo answers as the table would; a drawing forgets its
// records when it is deleted.

#include "platform/ge/Adesk.h"

class AcDbDatabase;

namespace platform::db {

// The drawing's application table holds a live record of the name, in any letter case.
bool IsAppRegistered(AcDbDatabase& database, const ACHAR* name);
// Told by the drawing as it is deleted.
void ForgetRegisteredApps(const AcDbDatabase& database);

}  // namespace platform::db
