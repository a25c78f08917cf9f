#pragma once
// One horizontal collision found: an object of a rule set closer to a heat-network trace
// segment than the set's limit clear distance.

#include "platform/base/strings/CString.h"

namespace wl {

struct CollisionResult {
    // The segment is laid in a walk-through or non-walk-through channel.
    bool channel = false;
    CString objectType;
    CString ruleSetName;
    // The object's point nearest to the trace, world coordinates.
    double x = 0.0;
    double y = 0.0;
    // Metres.
    double limitDistance = 0.0;
    double realDistance = 0.0;
};

}  // namespace wl
