#pragma once
// Reading a drawing from the text of a DXF file, as readDwgFile does from the file.

#include <string>

#include "platform/db/database/Database.h"

namespace platform::db {

// The database must be empty; on failure its lastFileError says why.
Acad::ErrorStatus ReadDxfText(AcDbDatabase& database, std::string bytes);

}  // namespace platform::db
