#pragma once
// The CAD hook the library installs into the geometry library while it is attached.

#include <memory>

#include "geometry/core/CadInterface.h"

namespace cmnAcadDB {

// The one place the hook is made; null when it cannot be, and the geometry library then
// runs without a CAD hook.
std::unique_ptr<kest::ICadInterface> CreateCadInterface();

}  // namespace cmnAcadDB
