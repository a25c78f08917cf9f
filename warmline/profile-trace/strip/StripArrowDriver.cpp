/*
 * Draws a strip object's direction symbol as a three-point polyline and, where the angle calls for
 * it, an angular dimension beside it. Drawing and storing take the points from the same helper,
 * and loading reverses it to get the start and the strip's direction back. The dimension is a
 * separate entity, linked from the symbol's extended data and listed among the object's additional
 * ids. It is made after the symbol, in the update's completion, because the link needs the
 * symbol's object id.
 */
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/Erasing.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-trace/strip/StripDrawing.h"
#include "warmline/profile-trace/strip/StripDrivers.h"

namespace wl::profile {

namespace {

using namespace strip_keys;

bool IsTurn(const CStripObject& object) {
    return object.GetObjectCode() == CProfPLineTurn::GetCode();
}

// Drawing writes the link and loading looks it up under the key given here, so the two must agree
// for a dimension to be found again.
const wchar_t* DimensionLink(const CStripObject& object) {
    return IsTurn(object) ? kTurnAngleDim : kBranchAngleDim;
}

// The direction of the symbol: the strip's turned by the object's angle.
AcGeVector2d SymbolDirection(const AcGeVector2d& strip, double angle) {
    AcGeVector2d direction = strip.normal();
    direction.rotateBy(angle);
    return direction;
}

// Three eighths of half the cell, then the last eighth, the turn's arrowhead.
std::array<AcGePoint2d, 3> SymbolPoints(const AcGePoint2d& start, const AcGeVector2d& strip,
                                        double angle, double cellHeight) {
    // This is an eighth of the whole cell height: at a height of 16 the step is 2, and the points
    // lie 0, 6 and 8 from the start, reaching half the cell.
    const double eighth = cellHeight * 0.5 * 0.25;
    const AcGeVector2d direction = SymbolDirection(strip, angle);
    const AcGePoint2d head = start + direction * (3.0 * eighth);
    return {start, head, head + direction * eighth};
}

// A multiple of a right angle, within half a degree of slack on the rounding, shows none.
bool NeedsAngleDimension(double angle) {
    // The slack makes a value just below a whole number round up to it: 0.9999999 quarters is
    // compared with 1, not 0, and differs by 1e-7, so no dimension. At 45 degrees the 0.5 left
    // over asks for one.
    const double quarters = angle / (std::numbers::pi / 2);
    const double slack = 0.5 * std::numbers::pi / 180.0;
    return std::abs(quarters - std::floor(quarters + slack)) >= 1e-6;
}

bool DrawAngleDimension(CStripObject& object) {
    if (!NeedsAngleDimension(object.angle)) return true;
    const double arm = OptionValue<double>(kStripOptions, L"plan-line-angLine-offset");
    const AcGePoint2d centre = object.startPt;
    const AcGeVector2d first = object.dirX.normal() * arm;
    const AcGeVector2d second = SymbolDirection(object.dirX, object.angle) * arm;
    // Opposite arms would sum to zero and give no bisector, but a half turn is a multiple of a
    // right angle and has already returned above.
    const AcGeVector2d bisector = (first + second).normal();
    auto dimension = std::make_unique<AcDb3PointAngularDimension>(
        OnStrip(centre), OnStrip(centre + first), OnStrip(centre + second),
        OnStrip(centre + bisector * arm));
    dimension->setTextRotation(object.dirX.angle());
    dimension->setTextPosition(OnStrip(centre + bisector * (arm + 2.5)));
    DressStripDimension(*dimension, L"plan-line-angle-DimStyle",
                        IsTurn(object) ? L"plan-line-angDim-entity-opt" : L"connection-dim-opt");
    AcDbObjectId id;
    if (!AddToModel(std::move(dimension), id)) return false;
    {
        AcDbObjectPointer<AcDb3PointAngularDimension> added(id, AcDb::kForWrite);
        if (added.openStatus() == Acad::eOk) added->recomputeDimensionBlock();
    }
    object.appendAdditionId(id);
    return utlXData::markEntity(object.getObjectId(), DimensionLink(object), id.handle());
}

}  // namespace

bool CStripArrowDriver::Draw() {
    CStripObject* object = Current();
    if (object == nullptr) return false;
    const auto points =
        SymbolPoints(object->startPt, object->dirX, object->angle, object->cellHeight);
    auto polyline = std::make_unique<AcDbPolyline>();
    for (unsigned int i = 0; i < points.size(); ++i) polyline->addVertexAt(i, points[i]);
    if (IsTurn(*object)) {
        // Widths belong to the segment starting at the vertex, so this tapers the last piece to a
        // point at the tip: at a cell height of 16, from about 0.6 to 0. Other objects keep a
        // plain line.
        polyline->setWidthsAt(1, object->cellHeight * 0.5 / 13.3332, 0.0);
        polyline->setWidthsAt(2, 0.0, 0.0);
    }
    AcDbObjectId id;
    if (!AddToModel(std::move(polyline), id)) return false;
    object->setObjectId(id);
    return true;
}

bool CStripArrowDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    CStripObject* object = Current();
    AcDbPolyline* polyline = AcDbPolyline::cast(entity);
    AcGePoint2d start;
    AcGePoint2d direction;
    // The angle and cell height come from the object, not the map. Exactly three vertices are
    // required because the points are moved in place, which leaves the arrowhead's widths as they
    // were.
    if (object == nullptr || polyline == nullptr || polyline->numVerts() != 3 ||
        !GetDataFromCoreMap(map, kStartPt, start) || !GetDataFromCoreMap(map, kDirX, direction))
        return false;
    const auto points =
        SymbolPoints(start, direction.asVector(), object->angle, object->cellHeight);
    for (unsigned int i = 0; i < points.size(); ++i)
        if (polyline->setPointAt(i, points[i]) != Acad::eOk) return false;
    return true;
}

bool CStripArrowDriver::CompliteUpdate() {
    CStripObject* object = Current();
    if (object == nullptr) return false;
    // Every store draws the angular dimension anew.
    AcDbObjectIdArray previous = object->getObjectIdArray();
    // The old dimension goes even if no new one follows, as when the angle has become a right
    // angle. Clearing the list keeps erased ids out of the object.
    cmnAcadDB::DeleteAll(previous);
    object->ClearAdditionalId();
    return DrawAngleDimension(*object);
}

bool CStripArrowDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    CStripObject* object = Current();
    const AcDbPolyline* polyline = AcDbPolyline::cast(entity);
    AcGePoint2d start;
    AcGePoint2d next;
    if (object == nullptr || polyline == nullptr || polyline->numVerts() < 2 ||
        polyline->getPointAt(0, start) != Acad::eOk || polyline->getPointAt(1, next) != Acad::eOk)
        return false;
    AcGeVector2d direction = next - start;
    // Takes the object's angle back out, so the angle must be set before this runs: a symbol at
    // 120 degrees with an angle of 90 gives a strip at 30. The vector keeps the piece's length;
    // the drawing code normalises it.
    direction.rotateBy(-object->angle);
    SetDataToCoreMap(map, kStartPt, start);
    SetDataToCoreMap(map, kDirX, AcGePoint2d(direction.x, direction.y));
    return true;
}

bool CStripArrowDriver::CompliteLoad() {
    CStripObject* object = Current();
    if (object == nullptr) return false;
    AcDbObjectId dimension;
    // A missing link is no failure, since symbols at right angles have no dimension. A found one
    // is listed so that the next update can erase it.
    if (GetXDataLinkedId(object->getObjectId(), DimensionLink(*object), dimension) == Acad::eOk)
        object->appendAdditionId(dimension);
    return true;
}

}  // namespace wl::profile
