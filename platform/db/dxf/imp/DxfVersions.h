#pragma once
// The DXF versions by the names their files carry in $ACADVER, and what sets their forms
// apart.

#include <string_view>

#include "platform/db/ids/AcDb.h"

namespace platform::db {

// The version a file's $ACADVER names: the oldest versions read as R12, a name of no known
// version as the current one.
AcDb::AcDbDwgVersion VersionOfName(std::string_view name);
// The name of the newest version not later than `version`.
const char* VersionName(AcDb::AcDbDwgVersion version);
// R12 and before: no subclass markers, owners, classes or objects section.
inline bool HasFlatForms(AcDb::AcDbDwgVersion version) { return version <= AcDb::kDHL_1009; }
// Before 2007 texts are in the drawing's code page.
inline bool TextsInCodePage(AcDb::AcDbDwgVersion version) { return version < AcDb::kDHL_1021; }
// Whether an R12 file has groups of the code; the later codes came with subclasses.
bool IsFlatFormCode(int code);

}  // namespace platform::db
