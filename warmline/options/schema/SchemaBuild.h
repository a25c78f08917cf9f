#pragma once
// The schema build: every option of the tables gets its default and is bound into the map
// of its group.

#include <map>

#include "options/map/OptionMap.h"
#include "warmline/options/schema/OptionRow.h"

namespace wl::schema {

// The name the plug-in marks its drawing objects with.
inline constexpr const wchar_t* kProductMark = L"KEST_WL";

// The full path of a data-folder location, ending with a backslash; empty for none.
CString FolderPath(Folder folder);

// Each group replaces the map its key had.
void BuildGroups(std::map<CString, COptionMap>& groups);

}  // namespace wl::schema
