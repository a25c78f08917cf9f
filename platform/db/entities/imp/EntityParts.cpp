/*
 * Makes simpler entities out of polyline sides and block contents, and collects grip points.
 * NewBulgedSegment turns a side into a line or an arc, and CopyBlockEntities copies what a block
 * holds. Both keep new entities in unique_ptr while they work, so an early return frees them, and
 * at the end release them to the caller, who then owns them.
 */
#include "platform/db/entities/imp/EntityParts.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"

namespace platform::db {

// Point and mode are added together so that both arrays grow in step.
void AppendGrip(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes, const AcGePoint3d& point,
                AcDb::OsnapMode mode) {
    gripPoints.append(point);
    osnapModes.append(mode);
}

AcDbEntity* NewBulgedSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                             double elevation, const AcGeVector3d& normal,
                             const AcDbEntity& source) {
    const AcGeVector2d chord = end - start;
    const double length = chord.length();
    if (length == 0.0) return nullptr;
    const auto world = [&](const AcGePoint2d& point) {
        return OcsToWcs(AcGePoint3d(point.x, point.y, elevation), normal);
    };
    std::unique_ptr<AcDbEntity> made;
    if (bulge == 0.0) {
        made = std::make_unique<AcDbLine>(world(start), world(end));
    } else {
        // The centre lies off the chord's middle by length (1 - b^2) / 4b, to the left of the
        // chord for a counter-clockwise arc.
        const AcGePoint2d middle = start + chord * 0.5;
        // From (0, 0) to (2, 0) with a bulge of 0.5 the factor is 0.75 / 2 = 0.375, which puts the
        // centre at (1, 0.75) and gives a radius of 2 * 1.25 / 2 = 1.25.
        const AcGePoint2d center =
            middle + AcGeVector2d(-chord.y, chord.x) * ((1.0 - bulge * bulge) / (4.0 * bulge));
        const double radius = length * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
        double from = std::atan2(start.y - center.y, start.x - center.x);
        double to = std::atan2(end.y - center.y, end.x - center.x);
        // An arc runs counter-clockwise from its first angle to its second, so a clockwise segment
        // swaps its ends.
        if (bulge < 0.0) std::swap(from, to);
        made = std::make_unique<AcDbArc>(world(center), normal, radius, from, to);
    }
    made->setPropertiesFrom(&source);
    return made.release();
}

Acad::ErrorStatus CopyBlockEntities(AcDbObjectId blockId, const AcGeMatrix3d& transform,
                                    AcDbVoidPtrArray& entitySet) {
    if (!blockId.isValid() || !blockId.stub()->hasObject()) return Acad::eInvalidInput;
    const auto* block = AcDbBlockTableRecord::cast(blockId.stub()->object());
    if (block == nullptr) return Acad::eInvalidInput;
    std::vector<std::unique_ptr<AcDbEntity>> made;
    for (const AcDbObjectId& id : block->entityIds()) {
        if (!id.isValid() || id.isErased()) continue;
        const auto* entity = AcDbEntity::cast(id.stub()->object());
        AcDbEntity* copy = nullptr;
        const Acad::ErrorStatus es =
            entity != nullptr ? entity->getTransformedCopy(transform, copy) : Acad::eNotApplicable;
        // One failure ends the whole copy, and the vector frees the copies made so far; entitySet
        // is still untouched.
        if (es != Acad::eOk) return es;
        made.emplace_back(copy);
    }
    for (auto& entity : made) entitySet.append(entity.release());
    return Acad::eOk;
}

}  // namespace platform::db
