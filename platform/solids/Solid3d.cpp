/*
 * Builds solids from profiles by handing them with their options to the shape builders and passing
 * the outcome to Take together with this entity; the status goes back to the caller. A sphere
 * comes straight from the modeler instead. The boolean operation works on two entities at once: it
 * checks both, combines their bodies, stores the result here and empties the other solid, in that
 * order.
 */
#include "platform/solids/Solid3d.h"

#include <BRepPrimAPI_MakeSphere.hxx>
#include <Standard_Failure.hxx>

#include "platform/db/entities/Region.h"
#include "platform/db/filing/Filer.h"
#include "platform/solids/imp/Shape.h"
#include "platform/solids/imp/ShapeBuilding.h"

using platform::solids::Built;
using platform::solids::Output;
using platform::solids::Shape;
using platform::solids::Take;

ACDB_DEFINE_CLASS(AcDb3dSolid, AcDbEntity, L"3DSOLID")

Acad::ErrorStatus AcDb3dSolid::createSphere(double radius) {
    // The negated test refuses NaN too, since the comparison is false for it, along with zero and
    // negative radii.
    if (!(radius > 0.0)) return Acad::eInvalidInput;
    try {
        return setShape(Shape{BRepPrimAPI_MakeSphere(radius).Shape()});
    } catch (const Standard_Failure&) {
        return Acad::eInvalidInput;
    }
}

Acad::ErrorStatus AcDb3dSolid::extrude(const AcDbRegion* region, double height, double taperAngle) {
    if (region == nullptr || region->isNull() || height == 0.0) return Acad::eInvalidInput;
    AcDbSweepOptions options;
    options.setDraftAngle(taperAngle);
    // The signed height sets the direction: with the normal (0,0,1) and a height of -5 the region
    // is pushed along (0,0,-5).
    return Take(*this, platform::solids::Extruded(*region, region->normal() * height, options,
                                                  Output::kSolid));
}

Acad::ErrorStatus AcDb3dSolid::createExtrudedSolid(AcDbEntity* sweepEntity,
                                                   const AcGeVector3d& direction,
                                                   AcDbSweepOptions& sweepOptions) {
    if (sweepEntity == nullptr) return Acad::eNullEntityPointer;
    return Take(*this,
                platform::solids::Extruded(*sweepEntity, direction, sweepOptions, Output::kSolid));
}

Acad::ErrorStatus AcDb3dSolid::createSweptSolid(AcDbEntity* sweepEntity, AcDbEntity* pathEntity,
                                                AcDbSweepOptions& sweepOptions) {
    if (sweepEntity == nullptr || pathEntity == nullptr) return Acad::eNullEntityPointer;
    return Take(*this,
                platform::solids::Swept(*sweepEntity, *pathEntity, sweepOptions, Output::kSolid));
}

Acad::ErrorStatus AcDb3dSolid::createRevolvedSolid(AcDbEntity* revolveEntity,
                                                   const AcGePoint3d& axisPoint,
                                                   const AcGeVector3d& axisDirection,
                                                   double revolveAngle, double startAngle,
                                                   AcDbRevolveOptions& revolveOptions) {
    if (revolveEntity == nullptr) return Acad::eNullEntityPointer;
    return Take(*this,
                platform::solids::Revolved(*revolveEntity, axisPoint, axisDirection, revolveAngle,
                                           startAngle, revolveOptions, Output::kSolid));
}

Acad::ErrorStatus AcDb3dSolid::createLoftedSolid(AcArray<AcDbEntity*>& crossSections,
                                                 AcArray<AcDbEntity*>& guides,
                                                 AcDbEntity* pathCurve,
                                                 AcDbLoftOptions& loftOptions) {
    return Take(*this, platform::solids::Lofted(crossSections, guides, pathCurve, loftOptions));
}

Acad::ErrorStatus AcDb3dSolid::booleanOper(AcDb::BoolOperType operation, AcDb3dSolid* solid) {
    // A solid combined with itself would be emptied by the last step, result and all.
    if (solid == nullptr || solid == this) return Acad::eInvalidInput;
    // The enum runs from 0 to 2, so a cast value such as 3 ends here.
    if (operation < AcDb::kBoolUnite || operation > AcDb::kBoolSubtract) return Acad::eInvalidInput;
    // Bodies read from a file are kept as read; the modeler here cannot combine them.
    if (shape() == nullptr || solid->shape() == nullptr) return Acad::eNotApplicable;
    // Asked before combining, since the other solid is emptied last: a refusal found only then
    // would leave this one changed and the other still full.
    if (const Acad::ErrorStatus es = solid->assertWriteEnabled(); es != Acad::eOk) return es;
    // The result is held apart from both solids until its status is known, so a failed operation
    // replaces neither body.
    const Built built = platform::solids::Combined(operation, shape()->body, solid->shape()->body);
    if (built.status != Acad::eOk) return built.status;
    if (const Acad::ErrorStatus es = setShape(Shape{built.shape}); es != Acad::eOk) return es;
    // With a shape that has no body, isNull holds for the other solid and its area is 0.
    return solid->setShape(Shape{});
}

void AcDb3dSolid::writeKindGroups(AcDbDxfFiler* filer) const {
    AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion maintenance{};
    filer->dwgVersion(version, maintenance);
    // Files of versions before kDHL_1021 get no subclass marker from here.
    if (version >= AcDb::kDHL_1021) filer->writeString(AcDb::kDxfSubclass, L"AcDb3dSolid");
}
