#pragma once
// A new hatch in the drawing plane over one closed loop of straight sides, with a ground's
// hatch options; options that do not fit it leave the hatch unpatterned but valid.

#include <memory>

#include "options/records/HatchOptItem.h"
#include "platform/db/entities/Hatch.h"

namespace wl::profile {

// Null when the loop is refused.
std::unique_ptr<AcDbHatch> HatchedLoop(const AcGePoint2dArray& loop, const CHatchOptItem& options);

}  // namespace wl::profile
