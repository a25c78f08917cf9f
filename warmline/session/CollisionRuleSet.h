#pragma once
// One collision rule set of a drawing: which objects must keep which clear distance from the
// heat networks, in a channel and channelless. The drawing stores the list with itself.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

namespace wl {

struct CollisionRuleSet {
    CString name;
    // A name of the minimum-distance table, or one the user typed.
    CString objectType;
    // Metres.
    double channelDistance = 0.0;
    double channellessDistance = 0.0;
    AcDbObjectIdArray objects;
};

}  // namespace wl
