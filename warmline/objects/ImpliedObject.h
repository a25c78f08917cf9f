#pragma once
// The object the user picked before the command (the implied selection), and which product's
// object it is, for the LISP function "CHECK_OBJ" of the menus.

#include "platform/db/ids/ObjectId.h"

namespace wl {

// False when the implied selection cannot be read or holds several entities; true with the
// entity's id, or true with `id` left as it was when nothing is picked.
bool GetImpliedObject(AcDbObjectId& id);

// 1 for the water-supply product's mark "KEST_TEV", else 2 for this product's "KEST_WL"; 0
// when there is no one implied object or it carries neither.
int GetImpliedObjectMark();

// Answers the function's call: a list of the mark, or nil for 0.
int CheckObjectFunction();

}  // namespace wl
