#pragma once
// Points, vectors and transforms between the drawing's geometry and the modeler's.

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>
#include <optional>

#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Vector3d.h"

namespace platform::solids {

inline gp_Pnt ToPnt(const AcGePoint3d& point) { return gp_Pnt(point.x, point.y, point.z); }
inline gp_Vec ToVec(const AcGeVector3d& vector) { return gp_Vec(vector.x, vector.y, vector.z); }
inline gp_Dir ToDir(const AcGeVector3d& vector) { return gp_Dir(vector.x, vector.y, vector.z); }
inline AcGePoint3d ToPoint(const gp_Pnt& point) {
    return AcGePoint3d(point.X(), point.Y(), point.Z());
}

// The modeler's transform of the matrix; none for a matrix that scales unevenly or shears.
std::optional<gp_Trsf> ToTrsf(const AcGeMatrix3d& matrix);

}  // namespace platform::solids
