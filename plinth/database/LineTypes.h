#pragma once
// Giving entities line types: one loaded from a line-type file, one already in the
// drawing, a dashed pattern made on the spot, or ByLayer again. A null database means the
// working one.

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Entity.h"

// The line-type file from which missing line types are loaded.
extern CString CAD_LINE_TYPES_FILE;

namespace cmnAcadDB {

// Makes the dashed line type of that name in the working drawing unless it is there, and
// gives it to the entity (open for write) at the scale.
Acad::ErrorStatus setLineTypeDashed(AcDbEntity* entity, CString name, double scale);
// Back to ByLayer; the line-type scale stays.
Acad::ErrorStatus dropLineTypeDashed(AcDbEntity* entity);
// Loads the line type from the file unless the file name is empty, then looks it up; true
// when it is in the drawing. Failures are told on the command line.
bool loadLineType(const CString& fileName, const CString& name, AcDbObjectId& id,
                  AcDbDatabase* database = nullptr);
// True when the line type is in the drawing and the entity now has it; nothing is loaded.
bool setLineType(AcDbEntity* entity, CString name, double scale, AcDbDatabase* database = nullptr);

}  // namespace cmnAcadDB
