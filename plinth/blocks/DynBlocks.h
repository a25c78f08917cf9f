#pragma once
// Dynamic block references: their properties read and set by name with plain values, and
// the model-space references of a dynamic block found by its name. A property name is
// compared exactly, with case. Every failure gives false; nothing is printed or thrown.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace cmnDynBlockFuncs {

bool CheckIsDynBlock(const AcDbObjectId& blockRefId);
// Appends the names in the definition's order; false for a reference that is not dynamic.
bool GetPropertyList(const AcDbObjectId& blockRefId, std::vector<CString>& names);

// True when the value was set. A real value on a read-only property is refused at once.
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, const CString& value);
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, double value);
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, int value);
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, const AcGePoint2d& value);
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, const AcGePoint3d& value);

// True when the property was found and its value is of the asked type or goes into it
// without loss (an integer as a real, a 2D point as a 3D one); the out value stays
// unchanged otherwise.
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, CString& value);
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, double& value);
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, int& value);
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, AcGePoint2d& value);
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, AcGePoint3d& value);

// The model-space references of the dynamic block, also those that show anonymous copies
// of it; the out ids are emptied first. A null database is the working one. False when the
// block table, model space or the block cannot be found.
bool GetAllDynRefByBlockName(const CString& blockName, AcArray<AcDbObjectId>& ids,
                             AcDbDatabase* database = nullptr);
// Appends the references of each block in turn; always true.
bool GetAllDynRefByBlockName(const std::vector<CString>& blockNames, AcArray<AcDbObjectId>& ids,
                             AcDbDatabase* database = nullptr);

// The dynamic block definition of a dynamic reference (not its anonymous copy), else the
// block of a plain reference; false for any other entity.
bool GetParentBlock(const AcDbObjectId& blockRefId, AcDbObjectId& blockId);

}  // namespace cmnDynBlockFuncs
