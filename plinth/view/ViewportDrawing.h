#pragma once
// Questions an entity asks while it draws itself into a viewport.

#include "platform/ge/Vector3d.h"
#include "platform/gi/AcGi.h"

namespace cmnAcadDB {

// True when the viewport belongs to a drawing that shows a layout (TILEMODE off); false
// for a null context.
bool IsDrawToPaperSpace(AcGiViewportDraw* draw);

// The model direction that runs to the right on the screen or, while plotting, on the
// printed sheet as the layout's plot rotation turns it. Throws CErrorStatus when the
// viewport, its layout block or the layout cannot be opened while plotting, and for a null
// context.
AcGeVector3d GetPaperHorizontalDir(AcGiViewportDraw* draw);

}  // namespace cmnAcadDB
