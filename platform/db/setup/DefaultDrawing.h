#pragma once
// What every drawing holds: the nine symbol tables, layer 0, the line types ByBlock,
// ByLayer and Continuous, the style Standard, the application ACAD, model and paper
// space with their layouts, the named-object dictionary with its group, layout and material
// dictionaries, the materials ByLayer, ByBlock and Global, and the header settings that name
// them.

#include <span>
#include <string>

#include "platform/db/ids/ObjectId.h"

class AcDbDatabase;

namespace platform::db {

// Adds whatever of that the database lacks; a new database gets all of it, a drawing read
// from a file what the file left out. `layoutsRead` are those the database holds already, which a
// reader lists as it reads them; a new database holds none.
void BuildDefaultDrawing(AcDbDatabase& database, std::span<const AcDbObjectId> layoutsRead = {});

// The block table with a record of the name, made when the drawing lacks it: files of the
// oldest versions have blocks but no block records.
AcDbObjectId EnsureBlock(AcDbDatabase& database, const ACHAR* name);

// A block record after the others, named as a file names it where the table would refuse the
// name (none, a control character), as a record read from a table may hold such a name.
AcDbObjectId AddBlockAsRead(AcDbDatabase& database, const std::wstring& name);

}  // namespace platform::db
