#pragma once
// The data of a CBoundBlock3d: the point list holds the base point and three directions.

#include "geometry/core/Point3d.h"
#include "geometry/core/Vector3d.h"
#include "geometry/curves/imp/Entity3dImpl.h"

namespace kest::geometry {

class CImpBoundBox3d : public CEntity3dImpl {
public:
    CImpBoundBox3d(const CPoint3d& base, const CVector3d& dir1, const CVector3d& dir2,
                   const CVector3d& dir3);

    CPoint3d base() const { return points()[0]; }
    CVector3d dir(int index) const { return points()[1 + index].asVector(); }
    void set(const CPoint3d& base, const CVector3d& dir1, const CVector3d& dir2,
             const CVector3d& dir3);

    bool isKindOf(KeGe::EntityId kind) const override;
    bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const override;
    // The base moves as a point, the directions as vectors.
    void transformBy(const CMatrix3d& m) override;
    void translateBy(const CVector3d& v) override;
    void rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre) override;
    void mirror(const CPlane& plane) override;
    void scaleBy(double factor, const CPoint3d& centre) override;
    bool isOn(const CPoint3d& point, const CTol& tol) const override;
    std::unique_ptr<CEntity3dImpl> copy() const override;

private:
    CPoint3d& baseRef() { return mutablePoints()[0]; }
    CVector3d& dirRef(int index) { return mutablePoints()[1 + index].asVector(); }
};

}  // namespace kest::geometry
