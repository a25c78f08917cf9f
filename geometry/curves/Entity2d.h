#pragma once
// Public base of the 2D entities: owns one implementation object and forwards to it.

#include <cstdint>
#include <memory>

#include "geometry/core/KeGe.h"
#include "geometry/core/Point2d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"

namespace kest::geometry {

class CImpEntity2d;
class CLine2d;
class CMatrix2d;

class CEntity2d {
public:
    virtual ~CEntity2d();

    KeGe::EntityId type() const;
    bool isKindOf(KeGe::EntityId kind) const;
    bool isEqualTo(const CEntity2d& other, const CTol& tol = CContext::gTol) const;

    CEntity2d& transformBy(const CMatrix2d& m);
    CEntity2d& translateBy(const CVector2d& v);
    CEntity2d& rotateBy(double angle, const CPoint2d& centre = CPoint2d::kOrigin);
    CEntity2d& mirror(const CLine2d& line);
    CEntity2d& scaleBy(double factor, const CPoint2d& centre = CPoint2d::kOrigin);

    bool isOn(const CPoint2d& point, const CTol& tol = CContext::gTol) const;

    // With the global tolerance.
    bool operator==(const CEntity2d& other) const;
    bool operator!=(const CEntity2d& other) const;

    // The frame holds no geometry, so this changes nothing; each kind assigns its own data.
    CEntity2d& operator=(const CEntity2d& other);

    // A new default entity of this entity's class (not a copy of its geometry), owned by the
    // caller; null for a kind without a registered class.
    CEntity2d* copy() const;

protected:
    // No implementation object yet: the derived constructor installs one at once.
    CEntity2d();
    explicit CEntity2d(CImpEntity2d* imp);
    // A bare implementation object of the other's kind; derived classes replace it.
    CEntity2d(const CEntity2d& other);
    CEntity2d(const CImpEntity2d& imp, int tag);

    CImpEntity2d& imp() { return *m_imp; }
    const CImpEntity2d& imp() const { return *m_imp; }
    void replaceImp(std::unique_ptr<CImpEntity2d> imp);

private:
    std::unique_ptr<CImpEntity2d> m_imp;
    std::int32_t m_tag = 0;  // carried along for callers; the library never reads it
};

}  // namespace kest::geometry
