/*
 * Turns a text rotation by the angle from a cell's direction to the current UCS x axis, unless the
 * cell already runs along the drawing's horizontal rotation.
 */
#include "dezudi/layout/styles/CellObjectStyle.h"

#include <cmath>

#include "common/text/MathDefs.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/UcsMatrix.h"

namespace {

// The tolerance is taken on the raw difference: an angle just below 2 pi differs from 0.
constexpr double kSameDirection = 1e-4;

// Counterclockwise about the world z axis in radians, so never negative.
double AngleFromWorldX(const AcGeVector3d& vector) {
    return AcGeVector3d::kXAxis.angleTo(vector, AcGeVector3d::kZAxis);
}

}  // namespace

void CellObjectStyle::CorrectTextRotation(double& angle, const AcGeVector2d& dirX) {
    const double horizontal = cmnCommonFuncs::getHorizRotation();
    const double along = AngleFromWorldX(AcGeVector3d(dirX.x, dirX.y, 0.0));
    if (std::fabs(along - horizontal) < kSameDirection) return;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    const double ucs = AngleFromWorldX(cmnTransformFuncs::getUcsXAxis(database));
    // The turn is added to what angle holds, so a second call adds it again. With the UCS x axis
    // at 30 degrees and dirX at 10, an angle of 5 becomes 25.
    angle += cmnMathDefs::radiandToDegrees(ucs - along);
}
