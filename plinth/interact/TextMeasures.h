#pragma once
// How long a text is along its own direction, and how long some pixels are in the drawing.

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"

namespace cmnAcadDB {

// Measured on an unrotated copy; the text itself is not changed. False for a null text or
// one without extents (the single-line form then gives 0).
bool GetTextLength(AcDbText* text, double& length);
bool GetTextLength(AcDbMText* text, double& length);
// By the current view's height and the viewport's height in pixels; false, the size left
// unchanged, when either is unknown, and false for a size that is not above 0.
bool FromPixelsToAcadUnits(const double& pixels, double& size);

}  // namespace cmnAcadDB
