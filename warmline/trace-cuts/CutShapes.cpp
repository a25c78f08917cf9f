/*
 * Draws the mask and centre lines of a cross-section, then measures and moves whatever entities
 * the caller has collected. Section points are multiplied by the scale first and taken to the
 * world by the UCS matrix second. Drawing hands out object ids; AddUcsExtents and MoveEntities
 * take such ids and open each entity themselves, so none may still be open for writing. The mask
 * and the centre lines share one set of options.
 */
#include "warmline/trace-cuts/CutShapes.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "bom/construction/DeviceDataKey.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "options/records/DeviceOpt.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/LinetypeTable.h"
#include "plinth/database/LineTypes.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

constexpr const wchar_t* kCentreLineType = L"ACAD_ISO10W100";

const CDeviceOpt& CutOptions() { return OptionValue<CDeviceOpt>(L"trace-cut-opt", L"cut-opt"); }

AcGePoint3d Scaled(const AcGePoint3d& point, double scale) {
    return AcGePoint3d(point.x * scale, point.y * scale, point.z * scale);
}

CString CirclePoint(double degrees, double radius) {
    const double angle = degrees * std::numbers::pi / 180.0;
    CString point;
    point.Format(L"<point x = \"%.2f\" y = \"%.2f\" />", std::cos(angle) * radius,
                 std::sin(angle) * radius);
    return point;
}

bool HasCentreLineType(AcDbDatabase* database) {
    AcDbObjectPointer<AcDbLinetypeTable> table(database->linetypeTableId(), AcDb::kForRead);
    if (table.openStatus() == Acad::eOk && table->has(kCentreLineType)) return true;
    // Closed before loading, because loading adds a record to this same table and cannot open it
    // for writing while it is held for reading.
    table.close();
    AcDbObjectId id;
    return cmnAcadDB::loadLineType(L"acad.lin", kCentreLineType, id, database);
}

bool AddCentreLine(AcDbObjectId& id, const AcGePoint3d& from, const AcGePoint3d& to,
                   const AcGeMatrix3d& ucs, double scale) {
    auto line = std::make_unique<AcDbPolyline>();
    // Only x and y are used, so the line lies in the UCS plane until transformBy places it in the
    // world.
    line->addVertexAt(0, AcGePoint2d(from.x * scale, from.y * scale));
    line->addVertexAt(1, AcGePoint2d(to.x * scale, to.y * scale));
    CutOptions().ApplyOptions(line.get());
    // Set after the options, so that this line type is the one that stays.
    if (!cmnAcadDB::setLineType(line.get(), kCentreLineType, 0.3)) return false;
    if (line->transformBy(ucs) != Acad::eOk) return false;
    if (cmnAcadDB::addToModelSpace(line.get(), id) != Acad::eOk) return false;
    // Given up only once model space has taken the line; each earlier failure lets the pointer
    // delete it.
    line.release();
    return true;
}

// A copy measured where the UCS would show it: a block reference from its own position,
// unturned, any other entity taken back by the UCS.
bool UcsExtents(const AcDbEntity& entity, const AcGeMatrix3d& ucs, AcDbExtents& extents) {
    // Measuring alters position and rotation, so it works on a copy and the drawn entity, open
    // only for reading, stays as it is.
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity.clone()));
    if (copy == nullptr) return false;
    if (auto* reference = AcDbBlockReference::cast(copy.get())) {
        const AcGePoint3d position = reference->position().transformBy(ucs.inverse());
        // The reference is measured unturned at the origin and its box then shifted: a box from
        // (-5, -5) to (5, 5) with the UCS position (100, 20) becomes (95, 15) to (105, 25).
        reference->setPosition(AcGePoint3d::kOrigin);
        reference->setRotation(0.0);
        AcDbExtents own;
        if (reference->getGeomExtents(own) != Acad::eOk) return false;
        const AcGeVector3d shift = position.asVector();
        extents.addPoint(own.minPoint() + shift);
        extents.addPoint(own.maxPoint() + shift);
        return true;
    }
    if (copy->transformBy(ucs.inverse()) != Acad::eOk) return false;
    AcDbExtents own;
    if (copy->getGeomExtents(own) != Acad::eOk) return false;
    extents.addExt(own);
    return true;
}

}  // namespace

cdView RoundWipeoutView(double diameter) {
    cdView view;
    view.product = L"Подложка";
    view.gost = L"Общий";
    view.name = L"Разрез";
    view.instruction =
        L"<instruction><object><entity type = \"wipeout\" name = \"Подложка\"><origin x = "
        L"\"0.0\" y = \"0.0\" z = \"0.0\" /><vertexes>";
    // Half the diameter is the radius: a diameter of 100 starts at x 50.00.
    for (int degrees = 0; degrees <= 360; degrees += 10)
        view.instruction += CirclePoint(degrees, diameter / 2);
    view.instruction += CirclePoint(0, diameter / 2);
    view.instruction +=
        L"</vertexes><boudary-type val = \"kPoly\"/></entity></object></instruction>";
    return view;
}

bool DrawRoundWipeout(AcDbObjectId& id, double diameter, const AcGePoint3d& point,
                      const AcGeMatrix3d& ucs, double scale) {
    const ParamMap parameters = {{L"fake", CString()}, {GetFieldName(), CString()}};
    // The insertion point is scaled from the section origin, so (100, 40) at 0.5 becomes (50, 20)
    // before the UCS applies. The matrix scales about the unscaled point first and applies the UCS
    // second.
    return InsertDeviceCmd(id, parameters, ParamMap(), RoundWipeoutView(diameter), L"RoundWipeout",
                           Scaled(point, scale).transformBy(ucs),
                           ucs * AcGeMatrix3d::scaling(scale, point), CutOptions(), false);
}

// Each line reaches halfLength to both sides: 60 at (100, 50) runs from x 40 to 160 and from y -10
// to 110, before scaling. If the horizontal line fails, the vertical one is not tried; ids only
// receives lines that were added.
void DrawCentreLines(AcDbObjectIdArray& ids, const AcGePoint3d& point, double halfLength,
                     const AcGeMatrix3d& ucs, double scale) {
    if (!HasCentreLineType(acdbHostApplicationServices()->workingDatabase())) return;
    AcDbObjectId id;
    if (!AddCentreLine(id, point - AcGeVector3d(halfLength, 0.0, 0.0),
                       point + AcGeVector3d(halfLength, 0.0, 0.0), ucs, scale))
        return;
    ids.append(id);
    if (AddCentreLine(id, point - AcGeVector3d(0.0, halfLength, 0.0),
                      point + AcGeVector3d(0.0, halfLength, 0.0), ucs, scale))
        ids.append(id);
}

// Widens the extents it is given, so several calls can add up. After false they may already
// include the earlier entities; an empty list gives true and changes nothing.
bool AddUcsExtents(const AcDbObjectIdArray& ids, const AcGeMatrix3d& ucs, AcDbExtents& extents) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk || !UcsExtents(*entity, ucs, extents)) return false;
    }
    return true;
}

void MoveEntities(const AcDbObjectIdArray& ids, const AcGePoint3d& ucsCorner,
                  const AcGePoint3d& worldBase, const AcGeMatrix3d& ucs) {
    // The corner is brought to the world first, since both ends of the move must be in one system.
    // With an identity UCS, corner (10, 20) and base (110, 50) move everything by (100, 30).
    const AcGePoint3d corner = AcGePoint3d(ucsCorner).transformBy(ucs);
    const AcGeMatrix3d move = AcGeMatrix3d::translation(worldBase - corner);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk) entity->transformBy(move);
    }
}

}  // namespace wl
