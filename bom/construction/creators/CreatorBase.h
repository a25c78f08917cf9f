#pragma once
// What every entity creator shares beyond the step readers: the last step of every arc and
// handing the finished entity back with its graphic settings.

#include "bom/construction/creators/CurveGeometry.h"
#include "bom/construction/interpreter/StepReaders.h"
#include "platform/db/entities/Circle.h"

class CCreateXXX : public CStepReaders<CEntityCreator> {
public:
    // The centre, normal, radius (kept when not above 1e-6) and the two angles, in that
    // order; a value that is not finite is refused as invalid input.
    bool SetArc(CInstructionContext& context, AcDbArc* arc, const AcGePoint3d& center,
                const AcGeVector3d& normal, double& radius, double& startAngle,
                double& endAngle) const;

    // A new arc of the shape in the plane of the normal, its settings applied.
    bool FinishArc(CMarkup& markup, const AcGeVector3d& normal,
                   const construct_geometry::ArcShape& shape, std::unique_ptr<AcDbEntity>& entity,
                   const CEntOptItem* settings, CInstructionContext& context) const;
    // ApplyOpt from the settings the run hands over, then the entity handed back.
    bool Finish(CMarkup& markup, std::unique_ptr<AcDbEntity> made,
                std::unique_ptr<AcDbEntity>& entity, const CEntOptItem* settings,
                CInstructionContext& context) const;

protected:
    ~CCreateXXX() = default;
};
