#pragma once
// Bringing a named block into a drawing from a template drawing when the drawing lacks it,
// and inserting a reference of it with its attributes.

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"

namespace cmnAcadDB {

// The drawing's own block when it has one (the template is then not read); otherwise the
// block of the template, with the blocks, layers, line types and styles it uses.
Acad::ErrorStatus getBlockId(AcDbObjectId& id, const CString& blockName,
                             const CString& templatePath, AcDbDatabase* database);
// A reference at the world point, turned with the current UCS, in model space of the
// working drawing, with its definition's attributes; false when it could not be added or
// its attributes could not all be made (the reference then stays, and its id is given).
bool createBlockRef(const CString& templatePath, const CString& blockName,
                    AcGePoint3d insertionPoint, AcDbObjectId& id);

}  // namespace cmnAcadDB
