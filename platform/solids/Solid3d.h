#pragma once
// A solid of the modeler (3DSOLID): made as a sphere, by extruding, sweeping, revolving or
// lofting a profile, and combined with other solids. What this modeler cannot make (a twist
// or draft of a revolution, a loft along guides, a path or with normals) is refused with
// eNotImplementedYet.

#include "platform/ge/Array.h"
#include "platform/solids/LoftOptions.h"
#include "platform/solids/RevolveOptions.h"
#include "platform/solids/ShapeEntity.h"
#include "platform/solids/SweepOptions.h"

class AcDbRegion;

namespace AcDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}  // namespace AcDb

class AcDb3dSolid : public platform::solids::ShapeEntity {
    ACRX_DECLARE_MEMBERS(AcDb3dSolid);

public:
    AcDb3dSolid() : ShapeEntity(true) {}

    // A ball about the origin.
    Acad::ErrorStatus createSphere(double radius);
    // The region pushed along its normal by the height (backwards for a negative one), drawn
    // in by the taper angle.
    Acad::ErrorStatus extrude(const AcDbRegion* region, double height, double taperAngle = 0.0);
    Acad::ErrorStatus createExtrudedSolid(AcDbEntity* sweepEntity, const AcGeVector3d& direction,
                                          AcDbSweepOptions& sweepOptions);
    Acad::ErrorStatus createSweptSolid(AcDbEntity* sweepEntity, AcDbEntity* pathEntity,
                                       AcDbSweepOptions& sweepOptions);
    // The profile turned from `startAngle` by `revolveAngle` about the axis (radians).
    Acad::ErrorStatus createRevolvedSolid(AcDbEntity* revolveEntity, const AcGePoint3d& axisPoint,
                                          const AcGeVector3d& axisDirection, double revolveAngle,
                                          double startAngle, AcDbRevolveOptions& revolveOptions);
    Acad::ErrorStatus createLoftedSolid(AcArray<AcDbEntity*>& crossSections,
                                        AcArray<AcDbEntity*>& guides, AcDbEntity* pathCurve,
                                        AcDbLoftOptions& loftOptions);
    // This solid combined with the other, which is left empty.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDb3dSolid* solid);

protected:
    void writeKindGroups(AcDbDxfFiler* filer) const override;
};
