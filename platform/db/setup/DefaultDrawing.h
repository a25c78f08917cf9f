#pragma once
// What every drawing holds: the nine symbol tables, layer 0, the line types ByBlock,
// ByLayer and Continuous, the style Standard, the application ACAD, model and paper
// space with their layouts, the named-object dictionary with its group, layout and material
// dictionaries, the materials ByLayer, ByBlock and Global, and the header settings that name
// them.

#include "platform/db/ids/ObjectId.h"

class AcDbDatabase;

namespace platform::db {

// Adds whatever of that the database lacks; a new database gets all of it, a drawing read
// from a file what the file left out.
void BuildDefaultDrawing(AcDbDatabase& database);

// The block table with a record of the name, made when the drawing lacks it: files of the
// oldest versions have blocks but no block records.
AcDbObjectId EnsureBlock(AcDbDatabase& database, const ACHAR* name);

// A block record of no name after the others, which no name finds again: each frame read
// without a name frames a block of its own.
AcDbObjectId AddNamelessBlock(AcDbDatabase& database);

}  // namespace platform::db
