#pragma once
// Public base of the 3D entities: owns one implementation object and forwards to it.

#include <memory>

#include "geometry/core/KeGe.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

class CEntity3dImpl;
class CMatrix3d;
class CPlane;

class CEntity3d {
public:
    virtual ~CEntity3d();

    KeGe::EntityId type() const;
    bool isKindOf(KeGe::EntityId kind) const;
    bool isEqualTo(const CEntity3d& other, const CTol& tol = CContext::gTol) const;

    CEntity3d& transformBy(const CMatrix3d& m);
    CEntity3d& translateBy(const CVector3d& v);
    CEntity3d& rotateBy(double angle, const CVector3d& axis,
                        const CPoint3d& centre = CPoint3d::kOrigin);
    CEntity3d& mirror(const CPlane& plane);
    CEntity3d& scaleBy(double factor, const CPoint3d& centre = CPoint3d::kOrigin);

    bool isOn(const CPoint3d& point, const CTol& tol = CContext::gTol) const;

    // With the global tolerance.
    bool operator==(const CEntity3d& other) const;
    bool operator!=(const CEntity3d& other) const;

    // Between entities of the same kind, takes the other's kind and point list; between
    // different kinds nothing changes.
    CEntity3d& operator=(const CEntity3d& other);

    // A copy made by the copy constructor of this entity's class, owned by the caller; null
    // for a kind without a registered class.
    CEntity3d* copy() const;

protected:
    // No implementation object yet: the derived constructor installs one at once.
    CEntity3d();
    explicit CEntity3d(CEntity3dImpl* imp);
    CEntity3d(const CEntity3d& other);

    CEntity3dImpl& imp() { return *m_imp; }
    const CEntity3dImpl& imp() const { return *m_imp; }
    void replaceImp(std::unique_ptr<CEntity3dImpl> imp);

private:
    std::unique_ptr<CEntity3dImpl> m_imp;
};

}  // namespace kest::geometry
