#pragma once
// The directions in which the screen's horizontal and vertical run over the drawing's XY
// plane, found by converting the view centre and its neighbouring pixels to the world.

#include "platform/ge/Vector2d.h"

namespace cmnTransformFuncs {

// False when the view centre or one of the pixels cannot be converted.
bool GetScreenXDir(AcGeVector2d& direction);
bool GetScreenYDir(AcGeVector2d& direction);

}  // namespace cmnTransformFuncs
