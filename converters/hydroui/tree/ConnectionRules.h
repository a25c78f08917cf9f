#pragma once
// What may hang below an item of the network tree, so that objects and pipe segments
// alternate and every object keeps the number of segments it can have.

#include <optional>

#include "converters/zulu/ZuluObject.h"
#include "platform/base/strings/CString.h"

namespace wl::zulu {

struct Refusal {
    // Empty for a refusal without a message.
    CString message;
};

// Nothing when `parent` (with a child item already, or not) takes one more child.
std::optional<Refusal> RefuseChild(zuluRunner::CZuluObject& parent, bool parentHasChild);

}  // namespace wl::zulu
