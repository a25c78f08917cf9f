/*
 * Carries plan points and angles through a 3D matrix; an angle is found by letting a temporary
 * multiline text take the transformation.
 */
#include "dezudi/layout/objects/PlaneTransforms.h"

#include "common/text/MathDefs.h"
#include "platform/db/entities/MText.h"
#include "plinth/interact/PointForms.h"
#include "plinth/view/PolylineQueries.h"

namespace dezudi {

AcGePoint2d TransformPoint(const AcGePoint2d& point, const AcGeMatrix3d& matrix) {
    // transformBy changes its point in place, so it works on this copy.
    AcGePoint3d space = cmnAcadDB::As3d(point);
    return cmnAcadDB::As2d(space.transformBy(matrix));
}

double TransformAngle(const CString& text, const AcGePoint2d& position, double angle,
                      const AcGeMatrix3d& matrix) {
    // A scratch text that never enters a drawing.
    AcDbMText scratch;
    scratch.setContents(text.GetString());
    scratch.setLocation(cmnAcadDB::As3d(position));
    // The entity holds radians, the callers degrees: 30 degrees under a quarter turn about z come
    // back as 120.
    if (scratch.setRotation(cmnMathDefs::degreesToRadiands(angle)) != Acad::eOk ||
        scratch.transformBy(matrix) != Acad::eOk)
        return angle;
    return cmnMathDefs::radiandToDegrees(scratch.rotation());
}

}  // namespace dezudi
