#pragma once
// What the code of the drawing's document records offers beside the session's own
// operations: the room of the collision record, and the end of the collision window.

#include <vector>

#include "warmline/session/CollisionRuleSet.h"

class CWnd;

namespace wl {

// Whether every item of the rule sets gets a 16-bit tag of its own in the record: sets from
// 21001 on, five items and one per object each, the last at most 32767. A list without
// room is not written at all.
bool CollisionRecordHasRoom(const std::vector<CollisionRuleSet>& sets);

// Destroys the window, deletes it and empties the pointer; nothing for an empty one. The
// window must not delete itself when it is destroyed.
void DestroyCollisionWindow(CWnd*& window);

}  // namespace wl
