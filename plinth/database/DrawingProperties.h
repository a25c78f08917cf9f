#pragma once
// Custom properties of a drawing's summary information, by key.

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"

namespace cmnAcadDB {

// Adds the key or replaces its value; true when the information was written back.
bool SetSummaryInfo(const CString& key, const CString& value, AcDbDatabase* database);
// False and an empty value for a key that is not there.
bool GetSummaryInfo(const CString& key, CString& value, AcDbDatabase* database);

}  // namespace cmnAcadDB
