#include "platform/solids/Surfaces.h"

#include "platform/db/filing/Filer.h"
#include "platform/solids/imp/Shape.h"
#include "platform/solids/imp/ShapeBuilding.h"

using platform::solids::Built;
using platform::solids::Output;
using platform::solids::Shape;

ACDB_DEFINE_CLASS(AcDbSurface, AcDbEntity, L"SURFACE")
ACDB_DEFINE_CLASS(AcDbExtrudedSurface, AcDbSurface, L"EXTRUDEDSURFACE")
ACDB_DEFINE_CLASS(AcDbRevolvedSurface, AcDbSurface, L"REVOLVEDSURFACE")

namespace {

Acad::ErrorStatus Take(AcDbSurface& surface, const Built& built) {
    if (built.status != Acad::eOk) return built.status;
    return surface.setShape(Shape{built.shape});
}

}  // namespace

// The surface's lines drawn across it, as the modeler's default.
void AcDbSurface::writeKindGroups(AcDbDxfFiler* filer) const {
    filer->writeString(AcDb::kDxfSubclass, L"AcDbSurface");
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), 6);
    filer->writeInt16(static_cast<AcDb::DxfCode>(72), 6);
}

Acad::ErrorStatus AcDbExtrudedSurface::createExtrudedSurface(AcDbEntity* sweepEntity,
                                                             const AcGeVector3d& direction,
                                                             AcDbSweepOptions& sweepOptions) {
    if (sweepEntity == nullptr) return Acad::eNullEntityPointer;
    return Take(
        *this, platform::solids::Extruded(*sweepEntity, direction, sweepOptions, Output::kSurface));
}

Acad::ErrorStatus AcDbRevolvedSurface::createRevolvedSurface(AcDbEntity* revolveEntity,
                                                             const AcGePoint3d& axisPoint,
                                                             const AcGeVector3d& axisDirection,
                                                             double revolveAngle, double startAngle,
                                                             AcDbRevolveOptions& revolveOptions) {
    if (revolveEntity == nullptr) return Acad::eNullEntityPointer;
    return Take(*this,
                platform::solids::Revolved(*revolveEntity, axisPoint, axisDirection, revolveAngle,
                                           startAngle, revolveOptions, Output::kSurface));
}
