#pragma once
// Object coordinate systems: the frame the drawing format derives from an extrusion
// direction, in which circles, arcs, texts and polylines store their coordinates.

#include <memory>

#include "platform/ge/Matrix3d.h"

namespace platform::db {

// World coordinates of a point given in the frame of `normal`, and back.
AcGePoint3d OcsToWcs(const AcGePoint3d& point, const AcGeVector3d& normal);
AcGePoint3d WcsToOcs(const AcGePoint3d& point, const AcGeVector3d& normal);
// The angle in the frame of `normal` of a world direction.
double OcsAngleOf(const AcGeVector3d& direction, const AcGeVector3d& normal);
// The world direction of an angle in the frame of `normal`.
AcGeVector3d OcsDirection(double angle, const AcGeVector3d& normal);
// A point given in the frame of `normal` moved by `matrix`, in the frame of `movedNormal`
// (the normal the matrix gives).
AcGePoint3d MovedInOcs(const AcGePoint3d& point, const AcGeVector3d& normal,
                       const AcGeMatrix3d& matrix, const AcGeVector3d& movedNormal);

// A point a file gave in the frame of a normal, kept beside the world point it gave: written
// back as given while neither has changed, as the conversion there and back is no fixed point
// in floating point and would move its last digits at every save.
class OcsPointAsRead {
public:
    // The world point of `point` in the frame of `normal`, both kept.
    AcGePoint3d read(const AcGePoint3d& point, const AcGeVector3d& normal);
    // `world` in the frame of `normal`: the point read while both are the ones it gave.
    AcGePoint3d written(const AcGePoint3d& world, const AcGeVector3d& normal) const;

private:
    struct Given {
        AcGePoint3d point;
        AcGePoint3d world;
        AcGeVector3d normal;
    };
    // Null where the conversion back gives the point read whatever world point equal to the
    // one read is written: most points lie in the world plane, and a drawing holds many.
    std::unique_ptr<Given> m_given;
};

// The determinant of the matrix's linear part: negative for a mirroring.
double LinearDeterminant(const AcGeMatrix3d& matrix);
// The normal of the plane of `normal` after the matrix, from the images of the plane's axes,
// for any matrix that keeps the plane a plane; a mirror gives the normal the matrix turns
// `normal` to. A zero vector when the matrix flattens the plane.
AcGeVector3d MovedNormal(const AcGeVector3d& normal, const AcGeMatrix3d& matrix);

}  // namespace platform::db
