#pragma once
// What the point kinds differ in beyond their plan row: how their block is kept (the map keys
// of its insertion point, rotation and block name, whether a store brings its scale back to
// 1000/N), how it turns when its trace segment moves, and what a failed creation prints. One
// collection template and one block driver serve every such kind through its row.

#include "warmline/plan-traces/pattern/PlanKind.h"

namespace wl::plan {

// How a block follows a moved trace segment.
enum class MoveAngle {
    // Along the new line, whichever way the block pointed before.
    AlongLine,
    // A block that did not point along the old line ends opposite to the new one.
    KeepSide,
};

struct PointKind : PlanKind {
    const wchar_t* createFailure;
    const wchar_t* positionKey;
    const wchar_t* angleKey;
    // Null where the block is the kind's own: it is then neither read back nor swapped.
    const wchar_t* blockKey;
    // False where the block keeps a size of its own (real size, dynamic sizes).
    bool rescale;
    MoveAngle moveAngle;
};

}  // namespace wl::plan
