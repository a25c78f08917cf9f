#pragma once
// Surfaces of the modeler (SURFACE and its kinds): the outline of a profile extruded or
// revolved, enclosing nothing. Each kind keeps how it was made, which the drawing file lists
// beside the body.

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
    AcGeVector3d sweepVector() const { return m_sweepVector; }

protected:
    Acad::ErrorStatus transformMadeBody(const AcGeMatrix3d& matrix) override;
    void writeMadeBody(AcDbDwgFiler* filer) const override;
    void readMadeBody(AcDbDwgFiler* filer) override;
    void writeKindGroups(AcDbDxfFiler* filer) const override;

private:
    AcGeVector3d m_sweepVector;
    AcDbSweepOptions m_options;
};

class AcDbRevolvedSurface : public AcDbSurface {
    ACRX_DECLARE_MEMBERS(AcDbRevolvedSurface);

public:
    // The profile turned from `startAngle` by `revolveAngle` about the axis (radians).
    Acad::ErrorStatus createRevolvedSurface(AcDbEntity* revolveEntity, const AcGePoint3d& axisPoint,
                                            const AcGeVector3d& axisDirection, double revolveAngle,
                                            double startAngle, AcDbRevolveOptions& revolveOptions);
    AcGePoint3d axisPoint() const { return m_axisPoint; }
    AcGeVector3d axisVector() const { return m_axisVector; }

protected:
    Acad::ErrorStatus transformMadeBody(const AcGeMatrix3d& matrix) override;
    void writeMadeBody(AcDbDwgFiler* filer) const override;
    void readMadeBody(AcDbDwgFiler* filer) override;
    void writeKindGroups(AcDbDxfFiler* filer) const override;

private:
    AcGePoint3d m_axisPoint;
    AcGeVector3d m_axisVector = AcGeVector3d::kZAxis;
    double m_revolveAngle = 0.0;
    double m_startAngle = 0.0;
    AcDbRevolveOptions m_options;
};
