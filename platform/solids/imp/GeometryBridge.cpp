/*
 * Converts a matrix for the modeler, giving none when it fails the uniform-scale test or the
 * modeler refuses its values.
 */
#include "platform/solids/imp/GeometryBridge.h"

#include <Standard_Failure.hxx>

namespace platform::solids {

std::optional<gp_Trsf> ToTrsf(const AcGeMatrix3d& matrix) {
    if (!matrix.isUniScaledOrtho()) return std::nullopt;
    gp_Trsf trsf;
    try {
        // Row by row, with the translation in column 3.
        trsf.SetValues(matrix(0, 0), matrix(0, 1), matrix(0, 2), matrix(0, 3), matrix(1, 0),
                       matrix(1, 1), matrix(1, 2), matrix(1, 3), matrix(2, 0), matrix(2, 1),
                       matrix(2, 2), matrix(2, 3));
    } catch (const Standard_Failure&) {
        return std::nullopt;
    }
    return trsf;
}

}  // namespace platform::solids
