#pragma once
// The plane entities of the kernel: each knows its kind and copies itself.

namespace AcGe {

enum EntityId {
    kEntity2d,
    kCurve2d,
    kLinearEnt2d,
    kLine2d,
    kLineSeg2d,
    kCircArc2d,
    kCompositeCrv2d,
};

}  // namespace AcGe

class AcGeEntity2d {
public:
    virtual ~AcGeEntity2d() = default;

    virtual AcGe::EntityId type() const = 0;
    // True for the entity's own kind and every kind it derives from.
    virtual bool isKindOf(AcGe::EntityId kind) const { return kind == AcGe::kEntity2d; }
    // A new copy that the caller deletes.
    virtual AcGeEntity2d* copy() const = 0;

protected:
    AcGeEntity2d() = default;
    AcGeEntity2d(const AcGeEntity2d&) = default;
    AcGeEntity2d& operator=(const AcGeEntity2d&) = default;
};
