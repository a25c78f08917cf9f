#pragma once
// Which product's object the pickfirst selection is, for the LISP function "CHECK_OBJ" of
// the menus: 1 for the water-supply product's mark "KEST_TEV", else 2 for this product's
// "KEST_WL"; 0 unless exactly one object is selected and it carries one of them.

namespace wl {

int GetImpliedObjectMark();

// Answers the function's call: a list of the mark, or nil for 0.
int CheckObjectFunction();

}  // namespace wl
