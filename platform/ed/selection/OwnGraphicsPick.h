#pragma once
// A pick on an entity that draws its own graphics (the plug-ins' kinds): it is met where what
// it draws lies, as the CAD program picks it, not anywhere in its box.

#include <optional>

#include "platform/db/entities/Entity.h"

namespace platform::ed {

// Whether the plan point lies within the tolerance of the entity's lines, inside its filled
// shapes or on its texts; none when the entity draws nothing of its own.
std::optional<bool> HitsOwnGraphics(const AcDbEntity& entity, const AcGePoint3d& at,
                                    double tolerance);

}  // namespace platform::ed
