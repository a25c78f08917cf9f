/*
 * Turns a device's view instruction into a block reference in model space. Build and BuildAtPoint
 * both begin with RunInstruction, then place the reference and end in AddAndSave, which adds it to
 * the database and writes its extended data. The run must come first because Build chooses the way
 * of placing partly by the anchors it leaves. Until the database takes the entity, a local pointer
 * owns it.
 */
#include <cmath>
#include <numbers>

#include "bom/construction/device/Armature.h"
#include "bom/construction/interpreter/InstructionInterpreter.h"
#include "bom/construction/placement/DeviceJigs.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "plinth/database/SpaceEntities.h"

bool CArmature::RunInstruction(std::unique_ptr<AcDbEntity>& output, CEntOptItem& options,
                               CInstructionContext& context, const AcGeMatrix3d& transform) {
    CInstructionInterpreter interpreter(&options, m_view.instruction);
    ParamMap values;
    // The interpreter works on a merged copy, so a failed run leaves both parameter sets as they
    // were. The anchors are passed directly and have no such protection.
    CollectParams(values);
    if (!interpreter.Run(m_blockNameBase, &values, output, m_anchors, &options, context,
                         transform)) {
        return false;
    }
    StoreParams(values);
    options.ApplyOptions(output.get(), nullptr);
    return true;
}

namespace {

// Half a degree: a smaller turn between two directions counts as none for its sign.
constexpr double kSmallestSignedTurn = 0.008726646259971648;
// When joined to a target, views whose name starts with this text are placed with the 3D jig.
const CString kAxisViewPrefix = L"3М";

// Uses only the scale factor of the transform, leaving out its rotation and shift; the given
// centre stays where it is.
AcGeMatrix3d Scaling(const AcGeMatrix3d& transform, const AcGePoint3d& center) {
    return AcGeMatrix3d::scaling(transform.scale(), center);
}

}  // namespace

bool CArmature::Build(AcDbObjectId& built, const AcDbObjectId& parent,
                      const AcArray<AcGePoint3d>& target, const AcGeMatrix3d& transform,
                      CEntOptItem& options, CInstructionContext& context) {
    built = AcDbObjectId::kNull;
    // Anchors of an earlier build would otherwise still be in the list handed to the interpreter.
    m_anchors.setLogicalLength(0);
    std::unique_ptr<AcDbEntity> output;
    if (!RunInstruction(output, options, context, transform)) return false;
    auto* reference = AcDbBlockReference::cast(output.get());
    // By default the reference takes the whole transform below. The branches with a jig replace
    // this by the identity, since there the drag has already settled the place.
    AcGeMatrix3d placing = transform;
    AcGeMatrix3d turn;
    AcDbBlockReference* placed = reference;
    if (target.isEmpty()) {
        // The transform itself is not applied in this branch, so its scale has to be brought in
        // here.
        reference->transformBy(Scaling(transform, AcGePoint3d::kOrigin));
        AcGePoint3d point;
        placed = CDeviceJig(reference).Drag(point);
        placing = AcGeMatrix3d::kIdentity;
    } else {
        // The target pair is given in the other device's own coordinates, so both points are
        // carried into world coordinates before any direction is taken from them.
        const AcGePoint3d joint = AcGePoint3d(target[0]).transformBy(transform);
        const AcGePoint3d toward = AcGePoint3d(target[1]).transformBy(transform);
        // The length is tested first because a device with fewer than two anchors has no second
        // one to read.
        if (m_anchors.length() >= 2 && m_anchors[1].z == -1.0) {
            reference->transformBy(Scaling(transform, joint));
            reference->setPosition(joint);
            AcGePoint3d point = joint;
            placed = CDeviceJig(reference, joint).Drag(point);
            placing = AcGeMatrix3d::kIdentity;
        } else if (m_view.name.Left(kAxisViewPrefix.GetLength()) == kAxisViewPrefix) {
            // The z axis of the jig's frame runs from the joint toward the target's second point.
            const AcGeVector3d along = (toward - joint).normalize();
            const AcGeVector3d across = along.perpVector();
            AcGeMatrix3d axes;
            axes.setCoordSystem(joint, along.crossProduct(across), across, along);
            AcGePoint3d point = joint;
            placed = CDeviceJig3D(reference, joint, axes, transform.scale()).Drag(point);
            placing = AcGeMatrix3d::kIdentity;
        } else {
            // Left in the other device's coordinates on purpose of the order below: the placing
            // carries this position onto the joint.
            reference->setPosition(target[0]);
            turn = JoiningTurn(joint, toward, transform);
        }
    }
    // A placing the user cancelled adds nothing.
    if (placed == nullptr) return context.SetError(construct_error::kCancelled, 0);
    Acad::ErrorStatus status = reference->transformBy(placing);
    // The turn has to come second, because its centre is the joint in world coordinates, where the
    // reference stands only after the placing. After a drag the turn is the identity.
    if (status == Acad::eOk) status = reference->transformBy(turn);
    if (status != Acad::eOk) return context.SetError(construct_error::kCadCall, status);
    return AddAndSave(output, built, parent, context);
}

// Turns the device about the joint so that its own anchor at the origin points against the
// other device's anchor, in plan.
AcGeMatrix3d CArmature::JoiningTurn(const AcGePoint3d& joint, const AcGePoint3d& toward,
                                    const AcGeMatrix3d& transform) const {
    const AcGeVector3d theirs = joint - toward;
    AcGeVector3d ours;
    for (int i = 0; i + 1 < m_anchors.length(); i += 2) {
        // Anchors go in pairs, an end and the point that gives its direction. Only a pair whose
        // end lies at the origin, the block's insertion point, can meet the joint.
        if (!m_anchors[i].isEqualTo(AcGePoint3d::kOrigin)) continue;
        ours = AcGePoint3d(m_anchors[i]).transformBy(transform) -
               AcGePoint3d(m_anchors[i + 1]).transformBy(transform);
        break;
    }
    // The signed angle gives only the side to turn to, the unsigned one the amount. With theirs
    // (1, 0, 0) and ours (0, 1, 0) both are 90 degrees, the turn is 180 - 90 = +90, and ours
    // becomes (-1, 0, 0). With ours (0, -1, 0) the signed angle is 270, its sine is negative, and
    // the turn of -90 gives the same result.
    const double theta = theirs.angleTo(ours, AcGeVector3d::kZAxis);
    double angle = std::numbers::pi - theirs.angleTo(ours);
    if (theta > kSmallestSignedTurn) angle *= std::sin(theta) < 0 ? -1.0 : 1.0;
    return AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, joint);
}

bool CArmature::AddAndSave(std::unique_ptr<AcDbEntity>& output, AcDbObjectId& built,
                           const AcDbObjectId& parent, CInstructionContext& context) {
    const Acad::ErrorStatus status = cmnAcadDB::addToModelSpace(output.get(), built);
    // A reference that is already in the database counts as added.
    if (status != Acad::eOk && status != Acad::eAlreadyInDb) {
        built = AcDbObjectId::kNull;
        return context.SetError(construct_error::kCadCall, status);
    }
    // The database owns the entity now, so the pointer must let go before the save, whichever way
    // that ends.
    output.release();
    return SaveToBlockReference(built, parent) || context.SetError(construct_error::kSaveData, 0);
}

bool CArmature::BuildAtPoint(AcDbObjectId& built, const AcGePoint3d& point,
                             const AcGeMatrix3d& transform, CEntOptItem& options,
                             CInstructionContext& context) {
    built = AcDbObjectId::kNull;
    std::unique_ptr<AcDbEntity> output;
    if (!RunInstruction(output, options, context, transform)) return false;
    auto* reference = AcDbBlockReference::cast(output.get());
    Acad::ErrorStatus status = reference->transformBy(transform);
    // Set after the transform, so the point overrides any shift in it: only the transform's turn
    // and scale remain visible.
    if (status == Acad::eOk) status = reference->setPosition(point);
    if (status != Acad::eOk) return context.SetError(construct_error::kCadCall, status);
    return AddAndSave(output, built, AcDbObjectId::kNull, context);
}
