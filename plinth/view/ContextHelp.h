#pragma once
// Help pages for the commands of an application's command map: the page of a command is
// the prefix followed by its global name and ".html", attached when the file exists.

#include "platform/base/strings/CString.h"
#include "platform/ed/ArxCommandEntry.h"

namespace cmnAcadDB {

// Both the global and the local name get the page; a folder prefix ends with its separator.
// Null entries are passed over; a null end of the table does nothing.
void RegisterContextHelp(const CString& prefix, _ARXCOMMAND_ENTRY** first, _ARXCOMMAND_ENTRY** end);

}  // namespace cmnAcadDB
