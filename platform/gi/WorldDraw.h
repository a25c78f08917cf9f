#pragma once
// Drawing an entity's own graphics: the primitives it asks for and the traits they take.

#include "platform/gi/AcGi.h"

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

// The traits the next primitives are drawn with.
class AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits() = default;
    virtual void setColor(Adesk::UInt16 color) = 0;
    virtual Adesk::UInt16 color() const = 0;
    virtual void setFillType(AcGiFillType type) = 0;
    virtual AcGiFillType fillType() const = 0;
};

class AcGiGeometry {
public:
    virtual ~AcGiGeometry() = default;
    virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius,
                                  const AcGeVector3d& normal) const = 0;
    // Closed; filled when the fill type says so.
    virtual Adesk::Boolean polygon(Adesk::UInt32 count, const AcGePoint3d* vertices) const = 0;
    // Open; never filled.
    virtual Adesk::Boolean polyline(Adesk::UInt32 count, const AcGePoint3d* vertices) const = 0;
    // A line of text whose baseline starts at the position and runs along the direction.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, double height, double width,
                                double oblique, const ACHAR* text) const = 0;
};

class AcGiWorldGeometry : public AcGiGeometry {};

class AcGiWorldDraw : public AcGiCommonDraw {
public:
    virtual AcGiWorldGeometry& geometry() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
};
