#pragma once
// The oldest versions name a dimension style's arrow block in its group 5; later ones point
// at the block's record. A name that finds no block in the drawing stays as read, and a later
// version holds it as an empty block of that name, made when the drawing is first saved there.

#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/tables/DimStyleTable.h"

namespace platform::db {

// The arrow block the style names in its group 5; empty when it names none.
std::wstring ArrowBlockNamed(const AcDbDimStyleTableRecord& style);
// Gives every style whose arrow block is only named an empty block of the name, unless the
// drawing has one of the name already, and points the style at it.
void MakeNamedArrowBlocks(AcDbDatabase& database);

}  // namespace platform::db
