#pragma once
// The C entry points of a topographic importer, looked up by these names. Each returns
// false after a failure and leaves the reason in GetLastErrorMessage; records appended
// before the failure stay in the list.

#include "import/contract/TopoObject.h"

class AcDbEntity;

using VazizoVeruObjectsFunction = bool (*)(TopoObjectList* objects);
using ExportIntersectedTopoObjectsFunction = bool (*)(const AcDbEntity* entity,
                                                      IntersectedTopoObjectList* objects);
using VazizoVeruObjectsToTextFunction = bool (*)(const wchar_t* path);
// The last failure's text, at most 255 characters; valid while the importer is loaded.
using GetLastErrorMessageFunction = const wchar_t* (*)();

inline constexpr char kVazizoVeruObjects[] = "VazizoVeruObjects";
inline constexpr char kExportIntersectedTopoObjects[] = "ExportIntersectedTopoObjects";
inline constexpr char kVazizoVeruObjectsToText[] = "VazizoVeruObjectsToText";
inline constexpr char kGetLastErrorMessage[] = "GetLastErrorMessage";

// CREDO's importer only: whether a block's own CREDO III code may classify it; the value given.
using AllowExportForCredoIIIFunction = bool (*)(bool allow);
inline constexpr char kAllowExportForCredoIII[] = "AllowExportForCredoIII";
