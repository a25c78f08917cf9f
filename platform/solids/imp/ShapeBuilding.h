#pragma once
// The modeler's operations behind the solids and surfaces: extrusion (with a taper), sweeps,
// revolution, lofts and boolean operations, each giving its body or the reason it made none.

#include <TopoDS_Shape.hxx>

#include "platform/db/entities/Entity.h"
#include "platform/ge/Array.h"
#include "platform/solids/LoftOptions.h"
#include "platform/solids/RevolveOptions.h"
#include "platform/solids/ShapeEntity.h"
#include "platform/solids/SweepOptions.h"
#include "platform/solids/imp/Shape.h"

namespace platform::solids {

struct Built {
    Acad::ErrorStatus status = Acad::eOk;
    TopoDS_Shape shape;
};

// What the extrusion or revolution gives: the solid of a closed profile's area, or the
// surface its outline sweeps.
enum class Output { kSolid, kSurface };

Built Extruded(const AcDbEntity& profile, const AcGeVector3d& direction,
               const AcDbSweepOptions& options, Output output);
Built Swept(const AcDbEntity& profile, const AcDbEntity& path, const AcDbSweepOptions& options,
            Output output);
Built Revolved(const AcDbEntity& profile, const AcGePoint3d& axisPoint,
               const AcGeVector3d& axisDirection, double angle, double startAngle,
               const AcDbRevolveOptions& options, Output output);
Built Lofted(const AcArray<AcDbEntity*>& sections, const AcArray<AcDbEntity*>& guides,
             const AcDbEntity* path, const AcDbLoftOptions& options);
// kind: 0 unite, 1 intersect, 2 subtract.
Built Combined(int kind, const TopoDS_Shape& target, const TopoDS_Shape& other);

// The built body into the entity, or the reason it was not built.
inline Acad::ErrorStatus Take(ShapeEntity& entity, const Built& built) {
    if (built.status != Acad::eOk) return built.status;
    return entity.setShape(Shape{built.shape});
}

}  // namespace platform::solids
