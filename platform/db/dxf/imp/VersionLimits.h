#pragma once
// What an older DXF version cannot hold of a drawing, found before it is saved in that
// version, so that nothing is left out unseen.

#include <string>
#include <vector>

#include "platform/db/database/Database.h"

namespace platform::db {

// The objects of kinds the version lacks, counted by kind with their handles ("2 MTEXT (2A
// 2B), 1 XRECORD (3C)"); an empty text when it holds them all. The standard objects of
// later versions are not among them: they are left out. Before R2013 the objects whose
// modeler data the file's data store held ("the modeler data of 1 REGION (2A)").
std::wstring WhatVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version);

// From R2013 on, the regions and bodies read with modeler text that has no binary form here,
// entities of kinds the layer does not know among them ("1 3DSOLID (2A), 1 REGION (2B)"): the
// version's readers look for the data in the file's store only. An empty text when there are none
// or the version holds text.
std::wstring TextVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version);

// What of the entities' and layers' colours the version cannot hold, counted and named by
// kind and handle ("2 true colours (2 LINE (2A 2B))") with what the save makes of them; an
// empty text when it holds them all.
// What the version holds in a form of its own, one text a kind, counted and named by handle
// ("AC1009 has no hatches: ...: 1 HATCH (2F)"); none when it holds everything as it is.
std::vector<std::wstring> WhatVersionWritesInOtherForms(const AcDbDatabase& database,
                                                        AcDb::AcDbDwgVersion version);
std::wstring ColorsVersionCannotHold(const AcDbDatabase& database, AcDb::AcDbDwgVersion version);

}  // namespace platform::db
