#pragma once
// Extended data in a DXF file: the groups from 1001 on at the end of an object.

#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/objects/Object.h"

namespace platform::db {

void WriteXData(DxfPairFiler& filer, const std::vector<XDataApp>& apps);
// Reads the rest of the object as extended data. Groups before the first application name
// go to the next application's; with none after them they are left out, and counted.
size_t ReadXData(DxfPairFiler& filer, std::vector<XDataApp>& apps);

}  // namespace platform::db
