#pragma once
// Implementation base of the 2D entities. A bare object of this class only carries a kind.

#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"

namespace kest::geometry {

class CLine2d;
class CMatrix2d;

class CImpEntity2d {
public:
    explicit CImpEntity2d(KeGe::EntityId kind = KeGe::kEntity2d) : m_kind(kind) {}
    virtual ~CImpEntity2d() = default;

    KeGe::EntityId kind() const { return m_kind; }
    void setKind(KeGe::EntityId kind) { m_kind = kind; }

    // True only for the 2D base kind.
    virtual bool isKindOf(KeGe::EntityId kind) const;
    // True when the other exists and has the same kind.
    virtual bool isEqualTo(const CImpEntity2d* other, const CTol& tol) const;
    // The bare frame has no geometry to move.
    virtual void transformBy(const CMatrix2d& m);
    virtual void translateBy(const CVector2d& v);
    virtual void rotateBy(double angle, const CPoint2d& centre);
    virtual void mirror(const CLine2d& line);
    virtual void scaleBy(double factor, const CPoint2d& centre);
    virtual bool isOn(const CPoint2d& point, const CTol& tol) const;

protected:
    CImpEntity2d(const CImpEntity2d&) = default;
    CImpEntity2d& operator=(const CImpEntity2d&) = default;

private:
    KeGe::EntityId m_kind;
};

}  // namespace kest::geometry
