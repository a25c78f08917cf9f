#pragma once
// WL_COLLISION: the drawing's window of horizontal collisions, made on first use, shown and
// searched again.

namespace wl::plan {

void CollisionCommand();

}  // namespace wl::plan
