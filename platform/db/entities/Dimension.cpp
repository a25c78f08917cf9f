/*
 * Ties each kind of dimension to its DXF subclasses and runtime class, and keeps a dimension's
 * fields and its anonymous picture block in step. The kind's number is the shared key: it indexes
 * kKinds and sits in the low three bits of the flags. A transform first tries the picture's parts,
 * then moves the fields, and asks for a redraw only when the picture could not follow; if that
 * fails too, the fields are put back. Copying the picture gives a dimension a block that no other
 * dimension's transform will move.
 */
#include "platform/db/entities/Dimension.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

// The seven concrete classes share one DXF name, so the name alone can't select a class on
// reading; DimensionClassOf does that from the flags.
ACDB_DEFINE_ABSTRACT_CLASS(AcDbDimension, AcDbEntity)
ACDB_DEFINE_CLASS(AcDbRotatedDimension, AcDbDimension, L"DIMENSION")
ACDB_DEFINE_CLASS(AcDbAlignedDimension, AcDbDimension, L"DIMENSION")
ACDB_DEFINE_CLASS(AcDb2LineAngularDimension, AcDbDimension, L"DIMENSION")
ACDB_DEFINE_CLASS(AcDbDiametricDimension, AcDbDimension, L"DIMENSION")
ACDB_DEFINE_CLASS(AcDbRadialDimension, AcDbDimension, L"DIMENSION")
ACDB_DEFINE_CLASS(AcDb3PointAngularDimension, AcDbDimension, L"DIMENSION")
ACDB_DEFINE_CLASS(AcDbOrdinateDimension, AcDbDimension, L"DIMENSION")

namespace {

using platform::db::DimensionFields;
using platform::db::DimensionKind;
using platform::db::DxfForm;
using platform::db::DxfOmit;
using F = DimensionFields;
using Field = platform::db::DxfField<F>;
using Subclass = platform::db::DxfSubclass<F>;

// The fields of the AcDbDimension subclass, which opens every kind's layout below.
constexpr Field kCommon[] = {
    {280, &F::version},
    {2, &F::block},
    {3, &F::dimensionStyle},
    {10, &F::definitionPoint},
    {11, &F::textPosition},
    {70, &F::flags},
    {71, &F::attachment},
    {72, &F::lineSpacingStyle, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {41, &F::lineSpacingFactor, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {42, &F::measurement, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {1, &F::text, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {53, &F::textRotation, DxfForm::kDegrees, DxfOmit::kWhenZero},
    {51, &F::horizontalRotation, DxfForm::kDegrees, DxfOmit::kWhenZero},
    {AcDb::kDxfNormalX, &F::normal, DxfForm::kUnit, DxfOmit::kWhenZAxis},
};
// Used by aligned and rotated dimensions alike, so a change here alters both. Group 50 has no omit
// rule, unlike the other angles in these tables.
constexpr Field kAligned[] = {
    {12, &F::cloneInsertion, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {13, &F::point13},
    {14, &F::point14},
    {50, &F::rotation, DxfForm::kDegrees},
};
constexpr Field kRotated[] = {{52, &F::oblique, DxfForm::kDegrees, DxfOmit::kWhenZero}};
constexpr Field kTwoLineAngular[] = {
    {13, &F::point13}, {14, &F::point14}, {15, &F::point15}, {16, &F::arcPoint}};
// Shared by diametric and radial dimensions, whose layouts differ only in the name of their second
// subclass.
constexpr Field kRadius[] = {{15, &F::point15}, {40, &F::leaderLength}};
// Some writers give the arc's point here as well.
constexpr Field kThreePointAngular[] = {{13, &F::point13},
                                        {14, &F::point14},
                                        {15, &F::point15},
                                        {16, &F::arcPoint, DxfForm::kAsIs, DxfOmit::kWhenZero}};
constexpr Field kOrdinate[] = {{13, &F::point13}, {14, &F::point14}};

// A rotated dimension carries the aligned subclass as well, with its own one adding just the
// oblique angle.
constexpr Subclass kRotatedLayout[] = {{L"AcDbDimension", kCommon},
                                       {L"AcDbAlignedDimension", kAligned},
                                       {L"AcDbRotatedDimension", kRotated}};
constexpr Subclass kAlignedLayout[] = {{L"AcDbDimension", kCommon},
                                       {L"AcDbAlignedDimension", kAligned}};
constexpr Subclass kTwoLineAngularLayout[] = {{L"AcDbDimension", kCommon},
                                              {L"AcDb2LineAngularDimension", kTwoLineAngular}};
constexpr Subclass kDiametricLayout[] = {{L"AcDbDimension", kCommon},
                                         {L"AcDbDiametricDimension", kRadius}};
constexpr Subclass kRadialLayout[] = {{L"AcDbDimension", kCommon},
                                      {L"AcDbRadialDimension", kRadius}};
constexpr Subclass kThreePointAngularLayout[] = {
    {L"AcDbDimension", kCommon}, {L"AcDb3PointAngularDimension", kThreePointAngular}};
constexpr Subclass kOrdinateLayout[] = {{L"AcDbDimension", kCommon},
                                        {L"AcDbOrdinateDimension", kOrdinate}};

// What a kind's number leads to. The span refers to the constexpr arrays above, which live as long
// as the program.
struct Kind {
    std::span<const Subclass> layout;
    // The function is kept rather than its result, so the class is asked for when needed and not
    // while static data is being initialised.
    AcRxClass* (*desc)();
};

// In the order of the kinds' numbers.
const Kind kKinds[] = {
    {kRotatedLayout, &AcDbRotatedDimension::desc},
    {kAlignedLayout, &AcDbAlignedDimension::desc},
    {kTwoLineAngularLayout, &AcDb2LineAngularDimension::desc},
    {kDiametricLayout, &AcDbDiametricDimension::desc},
    {kRadialLayout, &AcDbRadialDimension::desc},
    {kThreePointAngularLayout, &AcDb3PointAngularDimension::desc},
    {kOrdinateLayout, &AcDbOrdinateDimension::desc},
};

// The dimension's picture is a block of its own, drawn where the dimension is.
// The anchor of a picture's text or arrowhead, which keeps its size when the picture is
// stretched; none for the parts that follow the stretch.
std::optional<AcGePoint3d> SizedPartAnchor(const AcDbEntity& part) {
    // Each block reference in the picture counts as an arrowhead.
    if (const auto* text = AcDbText::cast(&part)) return text->position();
    if (const auto* text = AcDbMText::cast(&part)) return text->location();
    if (const auto* arrow = AcDbBlockReference::cast(&part)) return arrow->position();
    return std::nullopt;
}

// The turn and move that carry the plane at `anchor` as the matrix does, without its stretch.
AcGeMatrix3d RigidAt(const AcGePoint3d& anchor, const AcGeVector3d& normal,
                     const AcGeVector3d& moved, const AcGeMatrix3d& matrix) {
    // Builds a frame at the anchor before and after the move, both with unit x axes, so the
    // stretch is lost. With the normal staying on z and x doubled, an anchor at (3, 4, 0) goes to
    // (6, 4, 0) and newX is still (1, 0, 0): the part shifts by 3 and keeps its size.
    const AcGeMatrix3d frame = AcGeMatrix3d::planeToWorld(normal);
    const AcGeVector3d x = frame * AcGeVector3d::kXAxis;
    const AcGeVector3d newX = (matrix * x).normal();
    return AcGeMatrix3d::alignCoordSys(anchor, x, normal.crossProduct(x), normal, matrix * anchor,
                                       newX, moved.crossProduct(newX), moved);
}

// The parts of the anonymous picture block follow the matrix. One that keeps circles moves
// every part as it can; one that stretches moves texts and arrowheads without their size, as a
// redrawn picture places them, and refuses (changing nothing) where another part cannot
// follow.
bool TransformPicture(AcDbDatabase* database, const std::wstring& name, const AcGeMatrix3d& matrix,
                      const AcGeVector3d& normal, const AcGeVector3d& moved) {
    // True here means that there is no picture to move, so the caller won't ask for a redraw. The
    // same goes for a block that can't be opened or that has a name of its own.
    if (database == nullptr || name.empty()) return true;
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(database, platform::db::TableKind::kBlock, name), AcDb::kForRead);
    if (block.openStatus() != Acad::eOk || !block->isAnonymous()) return true;
    const bool uniform = matrix.isUniScaledOrtho();
    std::vector<std::pair<AcDbObjectId, AcGeMatrix3d>> parts;
    // First pass: parts are opened only for reading, and each matrix is noted with its id. Leaving
    // at this stage leaves the block as it was.
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> part(id, AcDb::kForRead);
        if (part.openStatus() != Acad::eOk) continue;
        const std::optional<AcGePoint3d> anchor = uniform ? std::nullopt : SizedPartAnchor(*part);
        const AcGeMatrix3d own = anchor ? RigidAt(*anchor, normal, moved, matrix) : matrix;
        AcDbEntity* trial = nullptr;
        // A stretch is tried on a copy, since some parts can't take one, such as a circle, which
        // must scale uniformly. A uniform matrix skips the trial.
        if (!uniform && part->getTransformedCopy(own, trial) != Acad::eOk) return false;
        delete trial;
        parts.emplace_back(id, own);
    }
    // Second pass, reached only when no trial failed. The read pointers of the first pass are
    // closed by now, so the parts can be opened for writing.
    for (const auto& [id, own] : parts) {
        AcDbObjectPointer<AcDbEntity> part(id, AcDb::kForWrite);
        if (part.openStatus() == Acad::eOk) part->transformBy(own);
    }
    return true;
}

// A copy of the anonymous picture block in the same drawing; its name, or the given one when
// there is nothing to copy.
std::wstring CopyPicture(AcDbDatabase* database, const std::wstring& name) {
    if (database == nullptr || name.empty()) return name;
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(database, platform::db::TableKind::kBlock, name), AcDb::kForRead);
    // A block that is not anonymous stays shared: the dimension goes on using the same name.
    if (block.openStatus() != Acad::eOk || !block->isAnonymous()) return name;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return name;
    auto copy = std::make_unique<AcDbBlockTableRecord>();
    copy->setName(L"*D");
    copy->setOrigin(block->origin());
    AcDbObjectId copyId;
    // The unique_ptr owns the record until the table has accepted it, so a refusal frees it. After
    // that the record is only closed, never deleted here.
    if (table->add(copyId, copy.get()) != Acad::eOk) return name;
    AcDbBlockTableRecord* record = copy.release();
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        std::unique_ptr<AcDbEntity> part(AcDbEntity::cast(entity->clone()));
        // An appended part belongs to the record and is closed; one that is refused is deleted by
        // its unique_ptr and left out of the copy.
        if (part != nullptr && record->appendAcDbEntity(part.get()) == Acad::eOk)
            part.release()->close();
    }
    // Read back from the added record rather than taken to be the "*D" set above.
    AcString copied;
    record->getName(copied);
    record->close();
    return copied.kwszPtr();
}

}  // namespace

// Returns eOk even when nothing was copied; the block name is then unchanged.
Acad::ErrorStatus AcDbDimension::takeOwnPicture() {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_fields.block = CopyPicture(database(), m_fields.block);
    return Acad::eOk;
}

// Puts the kind into the flags from the start, so that DimensionClassOf finds the same class from
// them.
AcDbDimension::AcDbDimension(DimensionKind kind) : m_kind(kind) {
    m_fields.flags = static_cast<Adesk::Int16>(kind);
}

AcGePoint3d AcDbDimension::textPosition() const {
    return platform::db::OcsToWcs(m_fields.textPosition, m_fields.normal);
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& matrix) {
    const AcGeVector3d normal = m_fields.normal;
    const AcGeVector3d moved = platform::db::MovedNormal(normal, matrix);
    // Leaves before the fields or the picture are touched.
    if (moved.isZeroLength()) return Acad::eCannotScaleNonUniformly;
    F& f = m_fields;
    const F before = f;
    // An insertion point at the origin counts as none. With one set, that point is moved and the
    // picture block's parts are left alone.
    const bool clone = f.cloneInsertion != AcGePoint3d::kOrigin;
    const bool followed = clone || TransformPicture(database(), f.block, matrix, normal, moved);
    auto ocsPoint = [&](AcGePoint3d& point) {
        point = platform::db::MovedInOcs(point, normal, matrix, moved);
    };
    // Turns the angle into a direction, moves that, and measures it again in the new plane. With
    // the normal on z and x doubled, 45 degrees becomes about 26.6.
    auto ocsAngle = [&](double& angle) {
        AcGeVector3d direction = platform::db::OcsDirection(angle, normal);
        direction.transformBy(matrix);
        angle = platform::db::OcsAngleOf(direction, moved);
    };
    // These points are held in the dimension's object coordinates; the four transformed in the
    // loop further down are in world coordinates.
    ocsPoint(f.textPosition);
    ocsPoint(f.arcPoint);
    if (clone) ocsPoint(f.cloneInsertion);
    // The text's rotation is measured from the dimension line, so it stays.
    if (f.horizontalRotation != 0.0) ocsAngle(f.horizontalRotation);
    ocsAngle(f.rotation);
    // The leader runs from the chord point towards the centre or the far chord point.
    const AcGeVector3d leader = f.definitionPoint - f.point15;
    // Must come before the loop below moves the two points, because the factor is the stretch
    // along the old leader direction. If x is doubled, a leader along x goes from 1.5 to 3, while
    // one along y keeps its length. Coinciding points give no direction, so the matrix's overall
    // scale is used.
    f.leaderLength *= leader.isZeroLength() ? matrix.scale() : (matrix * leader.normal()).length();
    for (AcGePoint3d* point : {&f.definitionPoint, &f.point13, &f.point14, &f.point15})
        point->transformBy(matrix);
    f.normal = moved;
    if (followed) return Acad::eOk;
    // Comes after all the fields have moved, so the redraw starts from the new geometry. If it
    // fails, the saved fields are restored; TransformPicture changed no part when it refused.
    if (drawAgain() == Acad::eOk) return Acad::eOk;
    m_fields = before;
    return Acad::eCannotScaleNonUniformly;
}

// Goes by m_kind, which must be a valid index into kKinds; there is no range check.
std::span<const platform::db::DxfSubclass<DimensionFields>> AcDbDimension::dxfSubclasses() const {
    return kKinds[static_cast<size_t>(m_kind)].layout;
}

namespace platform::db {

// Bits above the low three don't affect the choice: flags of 34 (32 + 2) give kind 2, the two-line
// angular class. Seven is the one value left without an entry, and gives null.
AcRxClass* DimensionClassOf(long long flags) {
    const auto kind = static_cast<size_t>(flags & 7);
    return kind < std::size(kKinds) ? kKinds[kind].desc() : nullptr;
}

}  // namespace platform::db
