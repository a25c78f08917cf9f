#pragma once
// A pick on an entity that draws its own graphics (the plug-ins' kinds): it is met where what
// it draws lies, as the CAD program picks it, not anywhere in its box; and a window takes it
// by the box of what it draws when it gives no extents of its own.

#include <optional>

#include "platform/db/entities/Entity.h"

namespace platform::ed {

// Whether the plan point lies within the tolerance of the entity's lines, inside its filled
// shapes or on its texts; none when the entity draws nothing of its own.
std::optional<bool> HitsOwnGraphics(const AcDbEntity& entity, const AcGePoint3d& at,
                                    double tolerance);
// The plan box of the entity's lines, shapes and texts; none when it draws nothing of its own.
std::optional<AcDbExtents> OwnGraphicsExtents(const AcDbEntity& entity);

}  // namespace platform::ed
