#pragma once
// Implementation base of the 3D entities: a kind and a list of defining points, in which the
// concrete kinds also keep their vectors.

#include <memory>
#include <vector>

#include "geometry/core/KeGe.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

class CMatrix3d;
class CPlane;

class CEntity3dImpl {
public:
    explicit CEntity3dImpl(KeGe::EntityId kind, std::vector<CPoint3d> points = {})
        : m_kind(kind), m_points(std::move(points)) {}
    virtual ~CEntity3dImpl() = default;

    KeGe::EntityId kind() const { return m_kind; }
    const std::vector<CPoint3d>& points() const { return m_points; }
    // Takes the other's kind and point list; what a kind keeps beyond them stays.
    void assign(const CEntity3dImpl& other);

    // True only for the 3D base kind.
    virtual bool isKindOf(KeGe::EntityId kind) const;
    // True when the other exists and has the same kind.
    virtual bool isEqualTo(const CEntity3dImpl* other, const CTol& tol) const;
    // Every entry moves as a point; kinds that keep vectors override these.
    virtual void transformBy(const CMatrix3d& m);
    virtual void translateBy(const CVector3d& v);
    virtual void rotateBy(double angle, const CVector3d& axis, const CPoint3d& centre);
    virtual void mirror(const CPlane& plane);
    virtual void scaleBy(double factor, const CPoint3d& centre);
    virtual bool isOn(const CPoint3d& point, const CTol& tol) const = 0;
    // A new object of the same class with the same kind, points and fields.
    virtual std::unique_ptr<CEntity3dImpl> copy() const = 0;

protected:
    CEntity3dImpl(const CEntity3dImpl&) = default;
    CEntity3dImpl& operator=(const CEntity3dImpl&) = default;

    std::vector<CPoint3d>& mutablePoints() { return m_points; }

private:
    KeGe::EntityId m_kind;
    std::vector<CPoint3d> m_points;
};

}  // namespace kest::geometry
