#pragma once
// Surfaces of the modeler (SURFACE and its kinds): the outline of a profile extruded or
// revolved, enclosing nothing.

#include "platform/solids/RevolveOptions.h"
#include "platform/solids/ShapeEntity.h"
#include "platform/solids/SweepOptions.h"

class AcDbSurface : public platform::solids::ShapeEntity {
    ACRX_DECLARE_MEMBERS(AcDbSurface);

public:
    AcDbSurface() : ShapeEntity(false) {}

protected:
    void writeKindGroups(AcDbDxfFiler* filer) const override;
};

class AcDbExtrudedSurface : public AcDbSurface {
    ACRX_DECLARE_MEMBERS(AcDbExtrudedSurface);

public:
    Acad::ErrorStatus createExtrudedSurface(AcDbEntity* sweepEntity, const AcGeVector3d& direction,
                                            AcDbSweepOptions& sweepOptions);
};

class AcDbRevolvedSurface : public AcDbSurface {
    ACRX_DECLARE_MEMBERS(AcDbRevolvedSurface);

public:
    // The profile turned from `startAngle` by `revolveAngle` about the axis (radians).
    Acad::ErrorStatus createRevolvedSurface(AcDbEntity* revolveEntity, const AcGePoint3d& axisPoint,
                                            const AcGeVector3d& axisDirection, double revolveAngle,
                                            double startAngle, AcDbRevolveOptions& revolveOptions);
};
