/*
 * Makes surfaces by extruding or revolving a profile and files them in two forms. Each of the two
 * derived classes keeps the parameters it was made with beside the body: they are set after a
 * successful build, moved with the body, written behind it by writeMadeBody and read back by
 * readMadeBody in the same order. For DXF, writeKindGroups puts out the base class's groups first,
 * then a subclass marker and the parameters, with identity matrices and zeros among them. A
 * parameter added to a class has to go into its writer and its reader together.
 */
#include "platform/solids/Surfaces.h"

#include <utility>

#include "platform/db/filing/Filer.h"
#include "platform/solids/imp/ShapeBuilding.h"

using platform::solids::Output;
using platform::solids::Take;

ACDB_DEFINE_CLASS(AcDbSurface, AcDbEntity, L"SURFACE")
ACDB_DEFINE_CLASS(AcDbExtrudedSurface, AcDbSurface, L"EXTRUDEDSURFACE")
ACDB_DEFINE_CLASS(AcDbRevolvedSurface, AcDbSurface, L"REVOLVEDSURFACE")

namespace {

// The sixteen numbers of the identity transform, row by row.
void WriteIdentity(AcDbDxfFiler* filer, int code) {
    // Positions 0, 5, 10 and 15 are the diagonal of a 4 by 4 matrix; the same group code is
    // repeated for the sixteen numbers.
    for (int i = 0; i < 16; ++i)
        filer->writeDouble(static_cast<AcDb::DxfCode>(code), i % 5 == 0 ? 1.0 : 0.0);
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
    const Acad::ErrorStatus es = Take(
        *this, platform::solids::Extruded(*sweepEntity, direction, sweepOptions, Output::kSurface));
    // A failed build returns here, so the vector and options keep their former values.
    if (es != Acad::eOk) return es;
    m_sweepVector = direction;
    m_options = sweepOptions;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbExtrudedSurface::transformMadeBody(const AcGeMatrix3d& matrix) {
    const Acad::ErrorStatus es = AcDbSurface::transformMadeBody(matrix);
    // A direction takes the turning and scaling of the matrix but not its shift; a refused matrix
    // leaves it as it was.
    if (es == Acad::eOk) m_sweepVector.transformBy(matrix);
    return es;
}

void AcDbExtrudedSurface::writeMadeBody(AcDbDwgFiler* filer) const {
    AcDbSurface::writeMadeBody(filer);
    // The order from here is the layout the reader relies on: vector, draft, twist, scale, align
    // angle, alignment. The values carry no tags, so two swapped doubles would be read back
    // without an error.
    filer->writeVector3d(m_sweepVector);
    for (const double value : {m_options.draftAngle(), m_options.twistAngle(),
                               m_options.scaleFactor(), m_options.alignAngle()})
        filer->writeDouble(value);
    filer->writeInt16(static_cast<Adesk::Int16>(m_options.align()));
}

void AcDbExtrudedSurface::readMadeBody(AcDbDwgFiler* filer) {
    AcDbSurface::readMadeBody(filer);
    filer->readVector3d(&m_sweepVector);
    double draft = 0.0, twist = 0.0, scale = 1.0, align = 0.0;
    Adesk::Int16 alignment = 0;
    // Must list the values as the writer does; they pass through locals because the options are
    // changed by setters.
    for (double* value : {&draft, &twist, &scale, &align}) filer->readDouble(value);
    filer->readInt16(&alignment);
    m_options.setDraftAngle(draft);
    m_options.setTwistAngle(twist);
    m_options.setScaleFactor(scale);
    m_options.setAlignAngle(align);
    m_options.setAlign(static_cast<AcDbSweepOptions::AlignOption>(alignment));
}

void AcDbExtrudedSurface::writeKindGroups(AcDbDxfFiler* filer) const {
    AcDbSurface::writeKindGroups(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbExtrudedSurface");
    filer->writeInt32(static_cast<AcDb::DxfCode>(90), 0);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(10), m_sweepVector);
    WriteIdentity(filer, 40);
    // The table gives both the group codes and their order; 43 and 44 have no option behind them
    // and go out as zero.
    const std::pair<int, double> angles[] = {{42, m_options.draftAngle()},
                                             {43, 0.0},
                                             {44, 0.0},
                                             {45, m_options.twistAngle()},
                                             {48, m_options.scaleFactor()},
                                             {49, m_options.alignAngle()}};
    for (const auto& [code, value] : angles)
        filer->writeDouble(static_cast<AcDb::DxfCode>(code), value);
    WriteIdentity(filer, 46);
    WriteIdentity(filer, 47);
    filer->writeBool(static_cast<AcDb::DxfCode>(290), false);
    filer->writeInt16(static_cast<AcDb::DxfCode>(70), static_cast<Adesk::Int16>(m_options.align()));
}

Acad::ErrorStatus AcDbRevolvedSurface::createRevolvedSurface(AcDbEntity* revolveEntity,
                                                             const AcGePoint3d& axisPoint,
                                                             const AcGeVector3d& axisDirection,
                                                             double revolveAngle, double startAngle,
                                                             AcDbRevolveOptions& revolveOptions) {
    if (revolveEntity == nullptr) return Acad::eNullEntityPointer;
    const Acad::ErrorStatus es = Take(
        *this, platform::solids::Revolved(*revolveEntity, axisPoint, axisDirection, revolveAngle,
                                          startAngle, revolveOptions, Output::kSurface));
    // The axis, angles and options change only past this point, or they would no longer belong to
    // the body held.
    if (es != Acad::eOk) return es;
    m_axisPoint = axisPoint;
    m_axisVector = axisDirection;
    m_revolveAngle = revolveAngle;
    m_startAngle = startAngle;
    m_options = revolveOptions;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRevolvedSurface::transformMadeBody(const AcGeMatrix3d& matrix) {
    const Acad::ErrorStatus es = AcDbSurface::transformMadeBody(matrix);
    if (es != Acad::eOk) return es;
    // The point takes the shift and the vector does not: moved by (10,0,0), a point (1,2,0)
    // becomes (11,2,0) while the direction (0,0,1) stays.
    m_axisPoint.transformBy(matrix);
    m_axisVector.transformBy(matrix);
    return es;
}

void AcDbRevolvedSurface::writeMadeBody(AcDbDwgFiler* filer) const {
    AcDbSurface::writeMadeBody(filer);
    // Behind the body come axis point, axis direction, revolve angle, start angle, draft, twist
    // and the closing flag.
    filer->writePoint3d(m_axisPoint);
    filer->writeVector3d(m_axisVector);
    for (const double value :
         {m_revolveAngle, m_startAngle, m_options.draftAngle(), m_options.twistAngle()})
        filer->writeDouble(value);
    filer->writeBool(m_options.closeToAxis());
}

void AcDbRevolvedSurface::readMadeBody(AcDbDwgFiler* filer) {
    AcDbSurface::readMadeBody(filer);
    filer->readPoint3d(&m_axisPoint);
    filer->readVector3d(&m_axisVector);
    double draft = 0.0, twist = 0.0;
    bool close = false;
    // The first two angles are read straight into the members; draft and twist belong to the
    // options and go through the setters below.
    for (double* value : {&m_revolveAngle, &m_startAngle, &draft, &twist}) filer->readDouble(value);
    filer->readBool(&close);
    m_options.setDraftAngle(draft);
    m_options.setTwistAngle(twist);
    m_options.setCloseToAxis(close);
}

void AcDbRevolvedSurface::writeKindGroups(AcDbDxfFiler* filer) const {
    AcDbSurface::writeKindGroups(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbRevolvedSurface");
    filer->writeInt32(static_cast<AcDb::DxfCode>(90), 0);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(10), m_axisPoint);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(11), m_axisVector);
    // The codes count within the subclass just named: 40 is the revolve angle here but a matrix in
    // an extruded surface, and 42 is a matrix here but the draft angle there.
    filer->writeDouble(static_cast<AcDb::DxfCode>(40), m_revolveAngle);
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), m_startAngle);
    WriteIdentity(filer, 42);
    const std::pair<int, double> angles[] = {
        {43, m_options.draftAngle()}, {44, 0.0}, {45, 0.0}, {46, m_options.twistAngle()}};
    for (const auto& [code, value] : angles)
        filer->writeDouble(static_cast<AcDb::DxfCode>(code), value);
    filer->writeBool(static_cast<AcDb::DxfCode>(290), false);
    // Of the two flags this one carries a setting; 290 is written as a constant.
    filer->writeBool(static_cast<AcDb::DxfCode>(291), m_options.closeToAxis());
}
