/*
 * Checks the arguments of an ellipse before any is stored, so a refused call leaves the old shape
 * whole, and puts the accepted values in as one set of fields.
 */
#include <cmath>

#include "platform/db/entities/Ellipse.h"
#include "platform/db/objects/SetField.h"

namespace {

bool Finite(const AcGeVector3d& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                   const AcGeVector3d& majorAxis, double radiusRatio,
                                   double startParam, double endParam) {
    const AcGeVector3d centerVector = center.asVector();
    if (!Finite(centerVector) || !Finite(normal) || !Finite(majorAxis) ||
        !std::isfinite(startParam) || !std::isfinite(endParam)) {
        return Acad::eInvalidInput;
    }
    if (normal.isZeroLength() || majorAxis.isZeroLength()) return Acad::eInvalidInput;
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(radiusRatio > 0.0 && radiusRatio <= 1.0)) return Acad::eInvalidInput;
    const AcGeVector3d unitNormal = normal.normal();
    // The dot product grows with the axis, so the bound does too: for an axis 1000 long it is
    // 1e-6.
    if (std::abs(unitNormal.dotProduct(majorAxis)) > 1e-9 * majorAxis.length()) {
        return Acad::eInvalidInput;
    }
    return platform::db::SetField(*this, m_fields,
                                  platform::db::EllipseFields{center, majorAxis, unitNormal,
                                                              radiusRatio, startParam, endParam});
}
